// Reader, search and rendering of our help file format (see Hilfedatei.h).
#include "platform/Hilfedatei.h"

#include "basis/Zeilenende.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace {

const QRegularExpression& verweisMuster() {
    static const QRegularExpression muster(QStringLiteral(R"(\[\[(\d+)(?:\|([^\]]*))?\]\])"));
    return muster;
}

// One block of a topic's body.
struct Block {
    enum Art { Absatz, Ueberschrift, Punkt } art;
    QString text;
};

QList<Block> bloeckeVon(const QString& quelltext) {
    QList<Block> bloecke;
    bool offen = false;  // the last block still takes continuation lines
    const QStringList zeilen = quelltext.split(QLatin1Char('\n'));
    for (const QString& roh : zeilen) {
        QString zeile = roh;
        const QString knapp = zeile.trimmed();
        if (knapp.isEmpty()) {
            offen = false;
            continue;
        }
        if (zeile.startsWith(QLatin1Char('\\'))) {
            zeile.remove(0, 1);
        } else if (zeile.startsWith(QLatin1String("=="))) {
            bloecke.append({Block::Ueberschrift, zeile.mid(2).trimmed()});
            offen = false;
            continue;
        } else if (zeile.startsWith(QLatin1String("- "))) {
            bloecke.append({Block::Punkt, zeile.mid(2).trimmed()});
            offen = true;
            continue;
        }
        // A list item continues only on indented lines; anything else starts or extends a paragraph.
        const bool eingerueckt = zeile.startsWith(QLatin1Char(' ')) || zeile.startsWith(QLatin1Char('\t'));
        if (offen && (bloecke.last().art == Block::Absatz || eingerueckt)) {
            bloecke.last().text += QLatin1Char(' ') + knapp;
        } else {
            bloecke.append({Block::Absatz, zeile.trimmed()});
            offen = true;
        }
    }
    return bloecke;
}

}  // namespace

Hilfedatei Hilfedatei::Laden(const QString& pfad) {
    Hilfedatei datei;
    datei.m_pfad = pfad;
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists()) {
        datei.m_zustand = Zustand::NichtGefunden;
        return datei;
    }
    QFile f(pfad);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
        datei.m_zustand = Zustand::NichtLesbar;
        return datei;
    }
    const QByteArray daten = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        datei.m_zustand = Zustand::NichtLesbar;
        return datei;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(daten);
    datei = AusText(text, pfad);
    if (utf8.hasError()) datei.m_warnungen.prepend(QStringLiteral("Die Datei ist kein gültiges UTF-8."));
    return datei;
}

Hilfedatei Hilfedatei::AusText(const QString& eingabe, const QString& pfad) {
    Hilfedatei datei;
    datei.m_pfad = pfad;
    QString text = MitLF(eingabe);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

    static const QRegularExpression themaKopf(QStringLiteral(R"(^@thema\s+(\d+)\s+(\S.*)$)"));
    static const QRegularExpression inhaltKopf(QStringLiteral(R"(^@inhalt\s+(\S.*)$)"));
    static const QRegularExpression titelKopf(QStringLiteral(R"(^@titel\s+(\S.*)$)"));

    QSet<int> ids;
    HilfeThema* aktuell = nullptr;
    bool ueberspringen = false;  // body lines of a topic that was refused
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (int nr = 0; nr < zeilen.size(); ++nr) {
        const QString& zeile = zeilen.at(nr);
        const QString wo = QStringLiteral("Zeile %1: ").arg(nr + 1);
        if (zeile.startsWith(QLatin1Char('#'))) continue;
        if (zeile.startsWith(QLatin1Char('@'))) {
            const QString kopf = zeile.trimmed();
            QRegularExpressionMatch m;
            int id = -1;
            QString titel;
            if ((m = themaKopf.match(kopf)).hasMatch()) {
                bool ok = false;
                id = m.captured(1).toInt(&ok);
                if (!ok || id <= 0) {
                    datei.m_warnungen.append(wo + QStringLiteral("ungültige Themennummer"));
                    aktuell = nullptr;
                    ueberspringen = true;
                    continue;
                }
                titel = m.captured(2).trimmed();
            } else if ((m = inhaltKopf.match(kopf)).hasMatch()) {
                id = 0;
                titel = m.captured(1).trimmed();
            } else if ((m = titelKopf.match(kopf)).hasMatch()) {
                datei.m_titel = m.captured(1).trimmed();
                continue;
            } else {
                datei.m_warnungen.append(wo + QStringLiteral("unbekannte Anweisung: ") + kopf);
                continue;
            }
            if (ids.contains(id)) {
                datei.m_warnungen.append(wo + QStringLiteral("das Thema %1 gibt es schon").arg(id));
                aktuell = nullptr;
                ueberspringen = true;
                continue;
            }
            ids.insert(id);
            datei.m_themen.append({id, titel, QString()});
            aktuell = &datei.m_themen.last();
            ueberspringen = false;
            continue;
        }
        if (aktuell) {
            if (!aktuell->quelltext.isEmpty() || !zeile.trimmed().isEmpty())
                aktuell->quelltext += zeile + QLatin1Char('\n');
        } else if (!ueberspringen && !zeile.trimmed().isEmpty()) {
            datei.m_warnungen.append(wo + QStringLiteral("Text vor dem ersten Thema"));
        }
    }
    for (HilfeThema& t : datei.m_themen) {
        while (t.quelltext.endsWith(QLatin1String("\n\n"))) t.quelltext.chop(1);
        auto treffer = verweisMuster().globalMatch(t.quelltext);
        while (treffer.hasNext()) {
            const int ziel = treffer.next().captured(1).toInt();
            if (!ids.contains(ziel))
                datei.m_warnungen.append(
                    QStringLiteral("Thema %1 verweist auf das fehlende Thema %2").arg(t.id).arg(ziel));
        }
    }
    datei.m_zustand = datei.m_themen.isEmpty() ? Zustand::KeineHilfedatei : Zustand::Gelesen;
    return datei;
}

const HilfeThema* Hilfedatei::Thema(int id) const {
    for (const HilfeThema& t : m_themen)
        if (t.id == id) return &t;
    return nullptr;
}

const HilfeThema* Hilfedatei::Inhalt() const {
    if (const HilfeThema* t = Thema(0)) return t;
    return m_themen.isEmpty() ? nullptr : &m_themen.first();
}

QList<int> Hilfedatei::Suchen(const QString& begriff) const {
    const QStringList woerter = begriff.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QList<int> ergebnis;
    for (const HilfeThema& t : m_themen) {
        const QString heuhaufen = t.titel + QLatin1Char('\n') + AlsText(t);
        bool alle = true;
        for (const QString& wort : woerter) {
            if (!heuhaufen.contains(wort, Qt::CaseInsensitive)) {
                alle = false;
                break;
            }
        }
        if (alle) ergebnis.append(t.id);
    }
    return ergebnis;
}

QString Hilfedatei::AlsHtml(const HilfeThema& t, bool mitTitel) const {
    // Escape first, then turn the (escape-proof) link syntax into anchors.
    auto zeile = [this](const QString& roh) {
        QString html = roh.toHtmlEscaped();
        QString aus;
        qsizetype pos = 0;
        auto treffer = verweisMuster().globalMatch(html);
        while (treffer.hasNext()) {
            const auto m = treffer.next();
            aus += html.mid(pos, m.capturedStart() - pos);
            const int ziel = m.captured(1).toInt();
            const HilfeThema* z = Thema(ziel);
            QString name = m.captured(2);
            if (name.isEmpty()) name = z ? z->titel.toHtmlEscaped() : m.captured(1);
            if (z)
                aus += QStringLiteral("<a href=\"#%1\">%2</a>").arg(ziel).arg(name);
            else
                aus += name;
            pos = m.capturedEnd();
        }
        aus += html.mid(pos);
        return aus;
    };

    QString html;
    if (mitTitel) html += QStringLiteral("<h2>%1</h2>\n").arg(t.titel.toHtmlEscaped());
    bool liste = false;
    for (const Block& b : bloeckeVon(t.quelltext)) {
        if (b.art != Block::Punkt && liste) {
            html += QStringLiteral("</ul>\n");
            liste = false;
        }
        switch (b.art) {
        case Block::Absatz: html += QStringLiteral("<p>%1</p>\n").arg(zeile(b.text)); break;
        case Block::Ueberschrift: html += QStringLiteral("<h3>%1</h3>\n").arg(zeile(b.text)); break;
        case Block::Punkt:
            if (!liste) {
                html += QStringLiteral("<ul>\n");
                liste = true;
            }
            html += QStringLiteral("<li>%1</li>\n").arg(zeile(b.text));
            break;
        }
    }
    if (liste) html += QStringLiteral("</ul>\n");
    return html;
}

QString Hilfedatei::AlsText(const HilfeThema& t) const {
    auto zeile = [this](const QString& roh) {
        QString aus;
        qsizetype pos = 0;
        auto treffer = verweisMuster().globalMatch(roh);
        while (treffer.hasNext()) {
            const auto m = treffer.next();
            aus += roh.mid(pos, m.capturedStart() - pos);
            QString name = m.captured(2);
            if (name.isEmpty()) {
                const HilfeThema* z = Thema(m.captured(1).toInt());
                name = z ? z->titel : m.captured(1);
            }
            aus += name;
            pos = m.capturedEnd();
        }
        return aus + roh.mid(pos);
    };
    QStringList teile;
    for (const Block& b : bloeckeVon(t.quelltext))
        teile.append(b.art == Block::Punkt ? QStringLiteral("- ") + zeile(b.text) : zeile(b.text));
    return teile.join(QLatin1Char('\n'));
}
