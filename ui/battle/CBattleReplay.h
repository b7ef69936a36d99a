#pragma once
// What the battle replay shows, without a window: the battle file decoded
// whole, its fighters with their state on the field, the counters of both
// columns, the fighter each panel shows and the next event to read. Side A
// stands in the right column, side B in the left; the player's side matters
// only for the result.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/battle/CBattleFile.h"
#include "platform/ByteCodec.h"

class CBattleReplay {
public:
    // One fighter record with what the replay makes of it.
    struct BattleFighter {
        enum State { kOnField = 0, kDestroyed = 1, kCaptured = 2, kLeft = 3, kNonCombatant = 4 };
        BattleFighterRecord m_Unit;
        std::int32_t m_nState = kOnField;
        std::int32_t m_nMorale = 100;
        std::int32_t m_nPeople = 0;
        std::int32_t m_nPeopleAtUpdate = 0;
        std::int32_t m_nLastChange = 0;
        std::int32_t m_nAmmo = 0;
        std::int32_t m_nSide = 0;  // 1 side A, 0 side B
        std::int32_t m_nPictureCell = 0;
        std::int32_t m_nX = 0;
        std::int32_t m_nY = 0;
        int ExperienceLevel() const;
        bool IsCaravan() const { return m_Unit.m_strId.size() > 3 && m_Unit.m_strId[3] == 'c'; }
    };

    // The fighter a panel shows and the mark of the last action ('a'..'j', 0 none).
    struct Panel {
        const BattleFighter* m_pFighter = nullptr;
        char m_cMark = 0;
    };

    struct Counters {
        std::int32_t m_nWarriors = 0;
        std::int32_t m_nCivilians = 0;
        std::int32_t m_nPrisoners = 0;
        std::int32_t m_nCasualties = 0;
    };

    // The texts of the result dialog.
    struct ResultTexts {
        std::string m_strYourArmy, m_strEnemyArmy;
        std::string m_strYourCivilian, m_strEnemyCivilian;
        std::string m_strYourCasualties, m_strEnemyCasualties;
        std::string m_strYourPrisoners, m_strEnemyPrisoners;
        std::int32_t m_nResult = 0;
    };

    enum class ReadResult { Applied, End, Failed };

    static constexpr int kFieldWidth = 344;
    static constexpr int kFieldHeight = 264;
    static constexpr int kRowHeight = 18;

    // The file's bytes, kept until the next Open. False after "Error
    // CDlgGroundBattle::OpenBattleFile()" when it can't be read.
    bool OpenBattleFile(const std::filesystem::path& path);
    void CloseBattleFile();
    // Whether the bytes begin with a whole header; nothing else is checked.
    bool ReadBattleHeader();
    const BattleHeader& Header() const { return m_File.m_Header; }

    // Loads the battle from the start. A file the codec refuses: "Error
    // CDlgGroundBattle::ReInitDialog()" and false, with no fighters.
    bool ReInitDialog();
    bool IsLoaded() const { return m_bLoaded; }

    // Reads and applies the next event; End when none is left.
    ReadResult ReadNextEvent();
    // Applies one event as the replay does when it reads it.
    void CompleteBattleEvent(const BattleEvent& event);
    BattleFighter* FindBattleUnit(const std::string& id);
    static void RecalcMorale(BattleFighter& fighter);
    static std::string GetBattleOrderText(char letter);

    // The result dialog's texts: with side A as "Your" when it is the player's
    // (or always, for a simulation), else with the sides and the code exchanged.
    ResultTexts GetResultTexts(bool simulation) const;
    static std::string ResultLine(std::int32_t code);

    const std::vector<std::unique_ptr<BattleFighter>>& Fighters() const { return m_Fighters; }
    bool IsSideAPlayers() const { return m_bSideAPlayers; }
    const BattleEvent& CurrentEvent() const { return m_CurrentEvent; }
    const BattleFighter* CurrentActor() const { return m_pActor; }
    const BattleFighter* CurrentTarget() const { return m_pTarget; }
    const Panel& PanelA() const { return m_PanelA; }
    const Panel& PanelB() const { return m_PanelB; }
    const Counters& Right() const { return m_Right; }
    const Counters& Left() const { return m_Left; }
    const std::string& RightName() const { return m_strRightName; }
    const std::string& LeftName() const { return m_strLeftName; }
    const std::string& RightOrder() const { return m_strRightOrder; }
    const std::string& LeftOrder() const { return m_strLeftOrder; }
    const std::string& Caption() const { return m_strCaption; }
    std::size_t NextEventIndex() const { return m_nNextEvent; }
    std::size_t EventCount() const { return m_File.m_Events.size(); }

private:
    Counters& CountersOf(const BattleFighter& fighter) { return fighter.m_nSide == 1 ? m_Right : m_Left; }
    Counters& OtherCounters(const BattleFighter& fighter) { return fighter.m_nSide == 1 ? m_Left : m_Right; }
    Panel& PanelOf(const BattleFighter& fighter) { return fighter.m_nSide == 1 ? m_PanelA : m_PanelB; }
    Panel& OtherPanel(const BattleFighter& fighter) { return fighter.m_nSide == 1 ? m_PanelB : m_PanelA; }
    void PlaceFighters();

    platform::Bytes m_Bytes;
    bool m_bOpen = false;
    bool m_bLoaded = false;
    CBattleFile m_File;
    bool m_bSideAPlayers = false;
    std::vector<std::unique_ptr<BattleFighter>> m_Fighters;
    BattleEvent m_CurrentEvent;
    BattleFighter* m_pActor = nullptr;
    BattleFighter* m_pTarget = nullptr;
    Panel m_PanelA, m_PanelB;
    Counters m_Right, m_Left;
    std::string m_strRightName, m_strLeftName, m_strRightOrder, m_strLeftOrder, m_strCaption;
    std::size_t m_nNextEvent = 0;
};
