/*
 * Advances CPU-simulated particles and gives new ones their starting state. Update passes frame
 * time to Simulate, which ages the live particles, then lets EmitOverTime turn rate and bursts
 * into a count for Emit; Emit applies the cap and fills the room from Spawn. The playing and
 * emitting flags gate emission only, so ageing goes on after Stop until the last particle expires.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace engine {

namespace {
constexpr Vector3 kGravity{0.f, -9.81f, 0.f};
} // namespace

void ParticleSystem::Start() {
    if (main.playOnAwake && !playing_) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    if (playing_ && emitting_) return;
    playing_ = emitting_ = true;
    time_ = 0.f;
    emitAccumulator_ = 0.f;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.f) return;
    Age(dt);
    // Ageing ran first, so particles born in this step start untouched, and a stopped system still
    // sees its old ones out.
    if (!emitting_) return;
    float previous = time_;
    time_ += dt;
    EmitOverTime(previous, dt);
    if (!main.loop && time_ >= main.duration) {
        emitting_ = false;
        playing_ = false;
    } else if (main.loop && main.duration > 0.f && time_ >= main.duration) {
        time_ -= main.duration;
    }
}

void ParticleSystem::Age(float dt) {
    Vector3 pull = kGravity * main.gravityModifier * dt;
    // Survivors are compacted toward the front in place; kept never passes the slot being read, so
    // no unread particle is overwritten.
    size_t kept = 0;
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.f) continue;
        p.velocity += pull;
        p.position += p.velocity * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);
}

void ParticleSystem::EmitOverTime(float previousTime, float dt) {
    if (!emission.enabled) return;
    // The fraction carries over between steps: at 10 per second and 0.016 s steps, 0.16 builds up
    // each time and the seventh step emits one, leaving 0.12.
    emitAccumulator_ += std::max(0.f, emission.rateOverTime) * dt;
    int due = static_cast<int>(emitAccumulator_);
    emitAccumulator_ -= static_cast<float>(due);
    for (const Burst& b : emission.bursts)
        if (b.time >= previousTime && b.time < previousTime + dt) due += std::max(0, b.count);
    Emit(due);
}

void ParticleSystem::Emit(int count) {
    int room = std::max(0, main.maxParticles - particleCount());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) particles_.push_back(Spawn());
}

Particle ParticleSystem::Spawn() const {
    Vector3 offset{0.f}, direction{0.f, 0.f, 1.f};
    if (shape.enabled) {
        switch (shape.shapeType) {
        case ParticleSystemShapeType::Cone: {
            Vector2 disc = Random::insideUnitCircle();
            offset = Vector3(disc.x, disc.y, 0.f) * shape.radius;
            // One disc sample sets both place and lean: the centre goes straight along Z and the
            // rim leans by the full angle. The 89 degree limit keeps the tangent finite.
            float spread = std::tan(Mathf::Clamp(shape.angle, 0.f, 89.f) * Mathf::Deg2Rad);
            direction = glm::normalize(Vector3(disc.x * spread, disc.y * spread, 1.f));
            break;
        }
        case ParticleSystemShapeType::Sphere: {
            Vector3 s = Random::insideUnitSphere();
            offset = s * shape.radius;
            float len = glm::length(s);
            direction = len > 1e-6f ? s / len : Vector3(0.f, 0.f, 1.f);
            break;
        }
        case ParticleSystemShapeType::Box:
            offset = Vector3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)) * shape.boxSize;
            break;
        }
    }
    Particle p;
    p.position = offset;
    p.velocity = direction * main.startSpeed;
    // World particles take the transform once, at birth, so later movement of the object leaves
    // them behind.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform& t = transform();
        p.position = t.TransformPoint(offset);
        p.velocity = t.TransformDirection(p.velocity);
    }
    p.startLifetime = p.remainingLifetime = std::max(main.startLifetime, 1e-4f);
    p.size = main.startSize;
    p.color = main.startColor;
    return p;
}

} // namespace engine
