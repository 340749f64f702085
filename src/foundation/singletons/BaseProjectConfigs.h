#pragma once

#include "foundation/json/JsonExtensions.h"

namespace VELKO
{
/// A configuration asset: a JSON file of content/configs that `T::Describe(JsonMembers&)` reads.
template <class T>
class BaseProjectConfigs : public Object
{
public:
    /// Null when the file is missing or no JSON. A faulty member is logged and keeps its default.
    static std::unique_ptr<T> GetByPath(std::string_view path)
    {
        auto asset = std::make_unique<T>();
        const auto text = Content::ReadConfig(path);
        return text && JsonExtensions::TryPopulateObject(*text, *asset, true) ? std::move(asset) : nullptr;
    }
};

/// An asset that is loaded on first use from `T::PREFAB_PATH` and kept for the run.
template <class T>
class BaseSingletonProjectConfigs : public BaseProjectConfigs<T>
{
public:
    static Ref<T> Instance()
    {
        if (!_instance)
            _instance = BaseProjectConfigs<T>::GetByPath(T::PREFAB_PATH);
        if (!_instance)
            Log::Error("Not found asset on {}", T::PREFAB_PATH);
        return _instance.get();
    }

private:
    static inline std::unique_ptr<T> _instance;
};

/// An asset whose first reader names its path.
template <class T>
class AssetSingleton : public BaseProjectConfigs<T>
{
public:
    static Ref<T> GetInstance(std::string_view path)
    {
        if (!_instance)
            _instance = BaseProjectConfigs<T>::GetByPath(path);
        return Instance();
    }
    /// Empty until GetInstance has loaded the asset.
    static Ref<T> Instance() { return _instance.get(); }

private:
    static inline std::unique_ptr<T> _instance;
};
} // namespace VELKO
