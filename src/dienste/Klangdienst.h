// Sound output: the completion sound and the system beep.
#pragma once
#include <QString>

class Klangdienst {
public:
    virtual ~Klangdienst() = default;
    // Starts the sound file without waiting. False when it cannot be played
    // (missing or unreadable file, no audio output).
    virtual bool Abspielen(const QString& datei) = 0;
    // The system beep for rejected input.
    virtual void Piepen() = 0;
    // A sound may come soon (the user began to fill in the board): get ready for it when the
    // program has nothing else to do, so that it does not wait then. By default nothing.
    virtual void Vorbereiten() {}
};
