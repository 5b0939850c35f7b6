#pragma once
// Typed, cached loads of JSON records under the resource root. Include only in
// .cpp files: the full nlohmann header is slow to compile.
//
// T converts from nlohmann::json the usual nlohmann way (a from_json found for
// it); a record that does not convert is absent.
#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine::Resources {

// The record at `path` as T, cached: the same pointer on every call, nullptr
// (logged once) when the file is missing, malformed or does not fit T.
template <class T>
const T* Load(std::string_view path) {
    bool known = false;
    if (const void* cached = detail::FindRecord(typeid(T), path, known); known) return static_cast<const T*>(cached);
    std::shared_ptr<const T> record;
    if (const nlohmann::json* json = LoadJson(path)) {
        try {
            record = std::make_shared<const T>(json->get<T>());
        } catch (const std::exception& e) {
            Debug::LogWarning(Debug::Format("Resources: ", path, ": record does not fit (", e.what(), ")"));
        }
    }
    return static_cast<const T*>(detail::StoreRecord(typeid(T), path, std::move(record)));
}

// Every record of a folder as T, in ListFolder order; absent or malformed ones are skipped.
template <class T>
std::vector<const T*> LoadAll(std::string_view folder) {
    std::vector<const T*> records;
    for (const std::string& path : ListFolder(folder)) {
        if (const T* record = Load<T>(path)) records.push_back(record);
    }
    return records;
}

} // namespace engine::Resources
