#pragma once
// One fighter of a battle file: a combat unit at the start of the battle in the
// 120-byte unit-record layout, with the side's owner id in place of the carrier.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ByteCodec.h"

struct BattleFighterRecord {
    static constexpr std::size_t kSize = 120;

    std::string m_strId;       // its first 3 characters are the owning government
    std::string m_strOwnerId;  // owner id of the fighter's side
    std::string m_strBuildingId;
    std::string m_strSupportCityId;
    std::string m_strName;
    std::int16_t m_nPeople = 0;
    std::int16_t m_nAttack = 0;
    std::int16_t m_nDefence = 0;
    std::int16_t m_nRange = 0;
    std::int16_t m_nAmmo = 0;  // per person
    std::int16_t m_nSupport = 0;
    std::int16_t m_nProductivity = 0;  // a spy unit's spy value
    std::int16_t m_nSpeed = 0;
    std::int16_t m_nExperience = 0;
    std::string m_strWeapon;
    std::string m_strArmor;
    std::string m_strEquipment;

    static BattleFighterRecord Read(const platform::ByteReader& record);
    void Write(platform::Bytes& out, std::size_t offset) const;

    bool operator==(const BattleFighterRecord&) const = default;
};
