#pragma once

namespace game {

// Unlock flags of modes and locations from an older design. The settings store
// still loads them so old saves keep their values; no behaviour reads them.
struct LockInfo {
    static inline bool endlessOneWayLevelOwned = false;
    static inline bool endlessTwoWayLevelOwned = false;
    static inline bool timeTrialOneWayLevelOwned = false;
    static inline bool timeTrialTwoWayLevelOwned = false;
    static inline bool relaxOneWayLevelOwned = false;
    static inline bool relaxTwoWayLevelOwned = false;
    static inline bool highwayEveningOwned = false;
    static inline bool highwayNightOwned = false;
    static inline bool desertNoonOwned = false;
    static inline bool desertEveningOwned = false;
    static inline bool desertNightOwned = false;
    static inline bool cityNoonOwned = false;
    static inline bool cityEveningOwned = false;
    static inline bool cityNightOwned = false;
    static inline bool winterNoonOwned = false;
    static inline bool winterEveningOwned = false;
    static inline bool winterNightOwned = false;
};

} // namespace game
