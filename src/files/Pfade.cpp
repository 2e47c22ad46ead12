// Placeholder until the path helpers are written
#include "files/Pfade.h"
namespace Pfade {
QString SpezialOrdner() { return {}; }
bool PfadExistiert(const QString&) { return false; }
QString MitBackslash(const QString& o) { return o.endsWith(Trenner) ? o : o + Trenner; }
QString PfadVerbinden(const QString& o, const QString& z) { return z.isEmpty() ? o : MitBackslash(o) + z; }
QString PfadKuerzen(const QString& p, int) { return p; }
QString VerzeichnisVon(const QString& p) { return p.left(p.lastIndexOf(Trenner) + 1); }
QString DateinameVon(const QString& p) { return p.mid(p.lastIndexOf(Trenner) + 1); }
bool OrdnerAnlegen(const QString&) { return false; }
}
