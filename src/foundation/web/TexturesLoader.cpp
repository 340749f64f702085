/*
 * Downloads pictures by address and shares each one among all who ask for it. A request waits in
 * _loadCallbacks until its download ends, then the entry moves to _loadedTextures with its link
 * count. Each LoadTexture should be matched by one UnloadTexture.
 */
#include "foundation/web/TexturesLoader.h"

#include "platform/Platform.h"

namespace VELKO
{
void TexturesLoader::LoadTexture(const std::string& uri, Callback callback)
{
    // For a loaded picture the callback runs before this method returns.
    if (const auto loaded = _loadedTextures.find(uri); loaded != _loadedTextures.end())
    {
        ++loaded->second.Links;
        Invoke(std::move(callback), uri, TexturePtr(loaded->second.Texture));
        return;
    }
    LoadingTexture& loading = _loadCallbacks[uri];
    loading.Callbacks.push_back(std::move(callback));
    // Only the first request starts a download; later ones join its list.
    if (++loading.Links == 1)
        loading.Coroutine = StartTask(LoadTextureCoroutine(uri));
}

void TexturesLoader::UnloadTexture(const std::string& uri, bool destroyTexture)
{
    // Two loads and one unload leave one link, and the download goes on. The last unload stops it,
    // and no callback is called.
    if (const auto loading = _loadCallbacks.find(uri); loading != _loadCallbacks.end() && --loading->second.Links == 0)
    {
        loading->second.Coroutine.Stop();
        _loadCallbacks.erase(loading);
    }
    // Without destroyTexture the picture stays cached even with no links left.
    if (const auto loaded = _loadedTextures.find(uri);
        loaded != _loadedTextures.end() && --loaded->second.Links <= 0 && destroyTexture)
        _loadedTextures.erase(loaded);
}

void TexturesLoader::OnCreate()
{
    AutoSingleton::OnCreate();
    if (IsInstance())
        SetDontDestroy();
}

void TexturesLoader::OnDestroy()
{
    AutoSingleton::OnDestroy();
    ClearTextures();
}

Task TexturesLoader::LoadTextureCoroutine(std::string uri)
{
    constexpr float TimeoutSeconds = 3600;
    const auto request = Platform::Http().Get(uri, TimeoutSeconds);
    // At least one frame passes, so the entry cannot be removed while LoadTexture is still storing
    // the task in it.
    do
        co_await NextFrame();
    while (!request->isDone);

    const TexturePtr texture = request->error.empty() ? Texture::Decode(request->body) : nullptr;
    if (texture)
        texture->name = uri;
    else
        Log::Error("TexturesLoader -> LoadTextureCoroutine -> {}",
                   request->error.empty() ? "The answer is not a picture" : request->error);
    // A failure is delivered too, as a null texture, so callbacks must accept null.
    OnLoadTexture(uri, texture);
}

void TexturesLoader::OnLoadTexture(const std::string& uri, const TexturePtr& texture)
{
    // Taken out before the callbacks run, so they may load or unload the same address without
    // disturbing the list being walked.
    const auto loading = _loadCallbacks.extract(uri);
    if (!loading)
        return;
    _loadedTextures.try_emplace(uri, LoadedTexture{texture, loading.mapped().Links});
    for (const Callback& callback : loading.mapped().Callbacks)
        Invoke(callback, uri, texture);
}

void TexturesLoader::ClearTextures()
{
    // Tasks stop first, so that none delivers into the cleared maps.
    StopAllTasks();
    _loadCallbacks.clear();
    _loadedTextures.clear();
}
} // namespace VELKO
