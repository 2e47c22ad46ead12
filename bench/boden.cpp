// The floor for start-up time and memory: a bare Qt main window with the program's widget count
// (81 line edits, 729 hidden labels, two filled lists, a menu bar), none of its logic.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Boden"));
    auto* mitte = new QWidget(&fenster);
    fenster.setCentralWidget(mitte);

    const char* menues[4] = {"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"};
    for (const char* m : menues) {
        QMenu* menue = fenster.menuBar()->addMenu(QString::fromUtf8(m));
        for (int k = 0; k < 8; ++k) menue->addAction(QStringLiteral("Eintrag %1").arg(k + 1));
    }

    auto* gitter = new QWidget(mitte);
    gitter->setGeometry(16, 18, 520, 520);
    QFont zellenSchrift(QStringLiteral("Times New Roman"));
    zellenSchrift.setStyleHint(QFont::Serif);
    zellenSchrift.setPointSize(36);
    for (int i = 0; i < 81; ++i) {
        auto* z = new QLineEdit(gitter);
        z->setFrame(false);
        z->setAlignment(Qt::AlignCenter);
        z->setMaxLength(1);
        z->setFont(zellenSchrift);
        z->setGeometry(4 + i % 9 * 57, 4 + i / 9 * 57, 56, 56);
    }
    for (int k = 0; k < 729; ++k) {
        auto* l = new QLabel(QString::number(k % 9 + 1), gitter);
        const int i = k / 9, d = k % 9;
        l->setGeometry(4 + i % 9 * 57 + d % 3 * 19, 4 + i / 9 * 57 + d / 3 * 19, 18, 18);
        l->hide();
    }

    auto* statistik = new QListWidget(mitte);
    statistik->setGeometry(548, 18, 196, 256);
    for (int n = 1; n <= 10; ++n) statistik->addItem(QStringLiteral("Anzahl %1: 3mal").arg(n));
    auto* moegliche = new QListWidget(mitte);
    moegliche->setGeometry(747, 18, 303, 619);
    for (int i = 0; i < 81; ++i)
        moegliche->addItem(QStringLiteral("\tZeile %1  Spalte %2:   \t1 2 5 7 ").arg(i / 9 + 1).arg(i % 9 + 1));

    fenster.resize(1049, 684);
    fenster.show();
    return app.exec();
}
