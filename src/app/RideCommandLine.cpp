/*
 * Turns the arguments of `closecall ride` into a ride choice, the app's own options and a parse
 * outcome. The option table is bound to the fields of one result object, so they hold their
 * defaults until the parse at the end writes to them. The caller looks at the outcome before it
 * uses the rest.
 */
#include "app/RideCommandLine.h"

namespace app {

RideCommandLine ParseRideCommandLine(const std::vector<std::string>& args) {
    RideCommandLine parsed;
    RideChoice& c = parsed.choice;
    OptionTable table("closecall ride");
    table.Value("--mode", GameModeKind(c.mode), "the kind of ride (default endless)");
    table.Value("--mission", MissionKind(c.mission), "the career mission to ride");
    table.Value("--bike", BikeKind(c.bike), "the bike to ride (default: the player's choice)");
    // Without this option the optional stays empty, and the ride setup then leaves the time of day
    // alone.
    table.Value("--time",
                Choice<game::TimeOfDay>(
                    c.timeOfDay,
                    {{"noon", game::TimeOfDay::Noon}, {"evening", game::TimeOfDay::Evening}, {"night", game::TimeOfDay::Night}}),
                "time of day (default noon)");
    table.Value("--location",
                Choice<game::Location>(c.location, {{"highway", game::Location::Highway},
                                                    {"desert", game::Location::Desert},
                                                    {"city", game::Location::City},
                                                    {"winter", game::Location::Winter}}),
                "where the road runs");
    table.Flag("--two-way", c.twoWay, "traffic comes the other way too");
    // Left out, the string stays empty, which makes the ride setup ask SelectScene for a map.
    table.Value("--scene", Choice<std::string>(c.scene, {{"map1Day", "map1Day"}, {"map2Day", "map2Day"}}),
                "the map to ride (default: one at random)");
    table.Section("App options", "[app options]");
    AddAppOptions(table, parsed.app);
    parsed.outcome = table.Parse(args);
    return parsed;
}

} // namespace app
