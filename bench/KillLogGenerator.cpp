// Generated kill logs for the benchmarks.
#include "bench/KillLogGenerator.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace zrk::bench {

namespace {

constexpr unsigned kLocalPlayer = 1003;
constexpr unsigned kFirstPlayer = 1000;
constexpr unsigned kPlayerCount = 41;  // ids 1000 to 1040
constexpr unsigned kWeaponCodes = 37;  // the run of codes 0 to 36

constexpr std::array<std::string_view, 8> kEventLines = {
    "FlagCap 1003", "GenRep",          "FlagRet 1003", "GenDes 1003",
    "FlagDef 1003", "VehicleDes 1003", "BountyTar",    "flagcarkill 1003",
};

/// Words of chat and event lines: game chat that holds every letter of the objective
/// keywords, and the thirteen keywords themselves in mixed case. None holds a comma, so a
/// line is one item.
constexpr std::array<std::string_view, 53> kLineWords = {
    "the",         "flag",       "is",         "at",      "our",    "base",        "they",
    "have",        "it",         "get",        "back",    "nice",   "cap",         "def",
    "gen",         "down",       "repair",     "please",  "good",   "game",        "team",
    "go",          "kill",       "carrier",    "bounty",  "on",     "rabbit",      "vehicle",
    "stand",       "bonus",      "target",     "assist",  "return", "destroyed",   "lol",
    "gg",          "we",         "need",       "help",    "you",    "FlagCarKill", "flagdef",
    "FLAGASST",    "FlagRet",    "gendes",     "GenDef",  "GENREP", "bountytar",   "BountyStand",
    "bountyBonus", "RabbitFlag", "vehicleDES", "FLAGCAP",
};

/// Draws from a Mersenne twister by plain modulo: the library's distributions differ between
/// standard libraries, and the same seed has to give the same log everywhere.
class Draw {
public:
    explicit Draw(unsigned seed) : m_engine(seed) {}

    unsigned below(unsigned bound) { return static_cast<unsigned>(m_engine() % bound); }
    unsigned otherPlayer() {
        unsigned id = kLocalPlayer;
        while (id == kLocalPlayer) {
            id = kFirstPlayer + below(kPlayerCount);
        }
        return id;
    }
    unsigned weapon() { return below(kWeaponCodes); }

private:
    std::mt19937 m_engine;
};

void AppendRecord(std::string& log, unsigned victim, unsigned killer, unsigned type) {
    log += std::to_string(kLocalPlayer);
    log += '/';
    log += std::to_string(victim);
    log += '/';
    log += std::to_string(killer);
    log += '/';
    log += std::to_string(type);
    log += "\r\n";
}

/// A suicide: mostly CTRL-K (99), otherwise falling out of bounds, lava or the player's own
/// explosion.
unsigned SuicideCode(Draw& draw) {
    constexpr std::array<unsigned, 4> kOtherCauses = {24, 25, 12, 14};
    return draw.below(2) == 0 ? 99 : kOtherCauses[draw.below(kOtherCauses.size())];
}

/// A kill record of the local player: a kill, or now and then a death.
void AppendLocalRecord(std::string& log, Draw& draw) {
    if (draw.below(4) == 0) {
        AppendRecord(log, kLocalPlayer, draw.otherPlayer(), draw.weapon());
    } else {
        AppendRecord(log, draw.otherPlayer(), kLocalPlayer, draw.weapon());
    }
}

/// Appends a line of exactly `lineBytes` bytes of words separated by blanks, and CR LF.
void AppendWordLine(std::string& log, Draw& draw, std::size_t lineBytes) {
    const std::size_t end = log.size() + lineBytes;
    while (log.size() < end) {
        log += kLineWords[draw.below(kLineWords.size())];
        log += ' ';
    }
    log.resize(end);
    log += "\r\n";
}

}  // namespace

std::string RealisticKillLog(std::size_t items, unsigned seed) {
    Draw draw(seed);
    std::string log;
    log.reserve(items * 18);
    for (std::size_t i = 0; i < items; ++i) {
        const unsigned roll = draw.below(100);
        if (roll < 40) {
            AppendRecord(log, draw.otherPlayer(), kLocalPlayer, draw.weapon());
        } else if (roll < 65) {
            AppendRecord(log, kLocalPlayer, draw.otherPlayer(), draw.weapon());
        } else if (roll < 70) {
            AppendRecord(log, kLocalPlayer, kLocalPlayer, SuicideCode(draw));
        } else if (roll < 90) {
            const unsigned victim = draw.otherPlayer();
            unsigned killer = victim;
            while (killer == victim) {
                killer = draw.otherPlayer();
            }
            AppendRecord(log, victim, killer, draw.weapon());
        } else {
            log += kEventLines[draw.below(kEventLines.size())];
            log += "\r\n";
        }
    }
    return log;
}

std::string DistinctUnknownTypeLog(std::size_t items) {
    std::string log;
    log.reserve(items * 16);
    for (std::size_t i = 0; i < items; ++i) {
        log += "7/3/7/u";
        log += std::to_string(i);
        log += "\r\n";
    }
    return log;
}

std::string LongItemKillLog(std::size_t items, std::size_t lineBytes, unsigned seed) {
    Draw draw(seed);
    std::string log;
    log.reserve(items * (lineBytes + 2));
    for (std::size_t i = 0; i < items; ++i) {
        if (i % 3 == 0) {
            AppendLocalRecord(log, draw);
        } else {
            AppendWordLine(log, draw, lineBytes);
        }
    }
    return log;
}

}  // namespace zrk::bench
