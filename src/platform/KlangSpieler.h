// The player inside the sound module, as Klang sees it: the only thing both sides share.
#pragma once
#include <QString>

#include <functional>

// The module is built with the same compiler and Qt as the program, so a plain C++ interface will do.
class KlangSpieler {
public:
    virtual ~KlangSpieler() = default;

    // Whether the system has an audio output at all.
    virtual bool AusgabeVorhanden() = 0;

    // Starts the WAV file without waiting; a sound still playing gives way. False when the decoder
    // refused the file already inside this call. When it refuses the file later, in the event loop,
    // gescheitert is called instead; each failure is told exactly once, one way or the other.
    virtual bool Abspielen(const QString& pfad, std::function<void()> gescheitert) = 0;
};

// The module's one exported function; it returns a new player owned by the caller. The number
// changes with this interface, so an old module is refused instead of crashing.
using KlangSpielerFabrik = KlangSpieler* (*)();
inline constexpr char KlangSpielerFabrikName[] = "quintavel_klangspieler_erzeugen_1";
