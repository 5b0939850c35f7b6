#pragma once
// What the fuzz targets share: a quiet log (the readers warn about every bad
// input, and printing would slow the fuzzer down a hundredfold).
#include "engine/Log.h"

namespace fuzz {

inline void QuietLog() {
    static const bool once = [] {
        engine::Debug::SetSink([](engine::LogType, std::string_view) {});
        return true;
    }();
    (void)once;
}

} // namespace fuzz
