#pragma once
// A shared event list for the engine tests: components append what happened.
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace enginetest {

using EventLog = std::vector<std::string>;

// Records every lifecycle hook as "<label>.<Hook>".
class Recorder : public engine::Component {
public:
    Recorder(EventLog& log, std::string label) : log_(&log), label_(std::move(label)) {}

protected:
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* hook) { log_->push_back(label_ + "." + hook); }
    EventLog* log_;
    std::string label_;
};

} // namespace enginetest
