// The status label: where a command says what it did ("Sudoku wurde … gespeichert").
#pragma once

#include <QString>

class Statusdienst {
public:
    virtual ~Statusdienst() = default;
    virtual void SetzeMeldung(const QString& text) = 0;
};
