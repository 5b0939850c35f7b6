#pragma once
#include <string>
#include <vector>

#include "common/RecordFields.h"
#include "engine/Math.h"

namespace game {

// One map of the career (resources/CareerMaps/Career Map N.json, N from 0): its
// name, the ground it is drawn on, the road's waypoints (one per mission of the
// map, in mission order) and the scenery beside the road. Positions are canvas
// units from the centre of the map, which is `width` by `height`.
class CareerMapStats {
public:
    struct Point {
        float x = 0.f;
        float y = 0.f;

        static constexpr auto Fields() {
            return record::AuthoredFields(record::Field("x", &Point::x), record::Field("y", &Point::y));
        }
    };
    // A piece of scenery: "tree", "pine", "rock", "lake", "house", "tower", "mountain", "cactus" or "dune".
    struct Scenery {
        std::string kind;
        float x = 0.f;
        float y = 0.f;
        float size = 60.f;

        static constexpr auto Fields() {
            return record::AuthoredFields(record::Field("kind", &Scenery::kind), record::Field("x", &Scenery::x),
                                          record::Field("y", &Scenery::y), record::Field("size", &Scenery::size));
        }
    };

    std::string title;
    engine::Color ground = engine::Color::FromBytes(86, 150, 82);
    float width = 5600.f;
    float height = 760.f;
    std::vector<Point> waypoints;
    std::vector<Scenery> scenery;

    static constexpr auto Fields() {
        return record::AuthoredFields(
            record::Field("title", &CareerMapStats::title), record::Field("ground", &CareerMapStats::ground),
            record::Field("width", &CareerMapStats::width), record::Field("height", &CareerMapStats::height),
            record::Field("waypoints", &CareerMapStats::waypoints), record::Field("scenery", &CareerMapStats::scenery));
    }

    // The map's number: the record's name without "Career Map ".
    int GetIndex() const { return index_; }
    void SetName(const std::string& name);

private:
    int index_ = 0;
};

} // namespace game
