#pragma once
// Writes battle files byte by byte from the record layouts, independent of the
// battle-file codec: header (100), side A and side B (78 each), fighters (120
// each), events (24 each). The header's length and offsets follow the records
// unless a test sets them to something else.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class BattleFileBuilder {
public:
    struct Header {
        std::uint32_t result = 0;
        std::string armyIdA, armyIdB;
        std::int16_t x = 0, y = 0;
        std::int32_t combatPeopleA = 0, combatPeopleB = 0;
        std::int32_t otherPeopleA = 0, otherPeopleB = 0;
        std::int32_t lossesA = 0, lossesB = 0;
        std::int32_t prisonersA = 0, prisonersB = 0;
        char orderA = 'a', orderB = 'a';
        std::uint16_t turnTime = 0, bonusA = 0, bonusB = 0;
        // Set to write a header that disagrees with the records.
        std::optional<std::uint32_t> length, firstEventOffset, endOffset;
    };
    struct Side {
        std::string id, name;
        std::int16_t speed = 0, x = 0, y = 0;
        std::string battleOrder;
        std::uint16_t prisoners = 0;
        std::string sideText;
    };
    struct Fighter {
        std::string id, ownerId, buildingId, supportCityId, name;
        std::int16_t people = 0, attack = 0, defence = 0, range = 0, ammo = 0, support = 0, productivity = 0,
                     speed = 0, experience = 0;
        std::string weapon, armor, equipment;
    };
    struct Event {
        char type = '1';
        std::string actor, target;
        std::uint16_t a = 0, b = 0;
    };

    Header header;
    Side sideA, sideB;
    std::vector<Fighter> fighters;
    std::vector<Event> events;

    BattleFileBuilder& AddFighter(Fighter fighter);
    BattleFileBuilder& AddEvent(char type, std::string actor, std::string target, std::uint16_t a = 0,
                                std::uint16_t b = 0);

    // Texts must fit their fields with room for the terminator.
    std::vector<std::uint8_t> Bytes() const;
    void WriteTo(const std::filesystem::path& path) const;
};
