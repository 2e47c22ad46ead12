// Qt's own German texts (standard buttons, file and colour dialogs).
#pragma once

class QCoreApplication;

// Installs Qt's German translation of "qtbase" from Qt's translations folder.
// False, and nothing changes, when the file is missing; a second call installs nothing more.
bool DeutscheUebersetzungLaden(QCoreApplication& app);
