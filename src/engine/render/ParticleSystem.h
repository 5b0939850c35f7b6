#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemShapeType { Cone = 0, Sphere = 1, Box = 2 };

struct Particle {
    Vector3 position{0.f}; // in the system's simulation space
    Vector3 velocity{0.f};
    float startLifetime = 1.f;
    float remainingLifetime = 1.f;
    float size = 1.f;
    Color color = Color::White();
};

// Rain, snow, sparks, speed lines: particles simulated on the CPU once per frame
// in game time (they freeze while the game is paused), drawn as camera-facing
// billboards. Every random draw goes through engine::Random, so a seed
// reproduces them with the rest of the ride.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 5.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        Color startColor = Color::White();
        float gravityModifier = 0.f;
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    };
    struct Burst {
        float time = 0.f;
        int count = 10;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f; // particles per second
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.f; // cone half-angle, degrees
        float radius = 1.f; // cone base and sphere radius
        Vector3 boxSize{1.f};
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    // How the billboards are drawn; a null material draws soft additive white.
    std::shared_ptr<Material> material;
    // Billboards stretched along their velocity by this many seconds of travel (0: square).
    float velocityStretch = 0.f;
    // False: simulated as ever, but not drawn. Emission draws from the shared random
    // source, so an effect a graphics level hides must go on running unseen.
    bool drawn = true;

    void Play();
    // Stops emitting; the live particles fade out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Advances the simulation (Update does this with the frame's game time).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Age(float dt);
    void EmitOverTime(float previousTime, float dt);
    Particle Spawn() const;

    std::vector<Particle> particles_;
    float time_ = 0.f;
    float emitAccumulator_ = 0.f;
    bool playing_ = false;
    bool emitting_ = false;
};

} // namespace engine
