// Every file write of this process fails beyond a few bytes while it lives, as on a full disk.
#pragma once

#include <sys/resource.h>
#include <csignal>

class Schreibgrenze {
public:
    explicit Schreibgrenze(rlim_t bytes) {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_alt);
        rlimit neu = m_alt;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Schreibgrenze() {
        setrlimit(RLIMIT_FSIZE, &m_alt);
        std::signal(SIGXFSZ, m_signal);
    }
    Schreibgrenze(const Schreibgrenze&) = delete;
    Schreibgrenze& operator=(const Schreibgrenze&) = delete;

private:
    rlimit m_alt{};
    void (*m_signal)(int) = nullptr;
};
