#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween {

// A timeline of child tweens and callbacks placed at fixed times. Children
// are owned here and played by the sequence's playhead, never by the runner;
// they read their start values when the playhead first reaches them.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Each returns false (and logs why) when the child cannot be taken.
    bool Append(const std::shared_ptr<TweenCore>& child);
    bool Join(const std::shared_ptr<TweenCore>& child);
    bool Insert(double at, const std::shared_ptr<TweenCore>& child);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(double at, std::function<void()> callback);

protected:
    void Render(double from, double to, int increments, bool fire, bool loopBegin) override;

private:
    struct Item {
        double at = 0.0;
        double span = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    bool CanEdit(const char* what) const;
    bool Accept(const std::shared_ptr<TweenCore>& child);
    void Place(double at, const std::shared_ptr<TweenCore>& child);
    double Eased(double position) const;
    void RenderItem(Item& item, double from, double to, int increments, bool fire, bool loopBegin);

    std::vector<Item> items_;
    double lastAppendAt_ = 0.0;
};

} // namespace engine::tween
