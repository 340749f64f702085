#pragma once

#include "foundation/singletons/AutoSingleton.h"

namespace VELKO
{
/// Downloads pictures and shares each among all who hold it. It lasts for the run.
class TexturesLoader : public AutoSingleton<TexturesLoader>
{
public:
    /// The texture is null after a failed download.
    using Callback = std::function<void(const std::string& uri, const TexturePtr& texture)>;

    /// Takes one reference. The callback runs at once when the picture is known already.
    void LoadTexture(const std::string& uri, Callback callback = nullptr);
    /// Gives one back. Without `destroyTexture` the picture stays for the next request.
    void UnloadTexture(const std::string& uri, bool destroyTexture);

    void OnCreate() override;
    void OnDestroy() override;

private:
    struct LoadedTexture
    {
        TexturePtr Texture;
        int Links = 0;
    };

    struct LoadingTexture
    {
        std::vector<Callback> Callbacks;
        TaskHandle Coroutine;
        int Links = 0;
    };

    Task LoadTextureCoroutine(std::string uri);
    void OnLoadTexture(const std::string& uri, const TexturePtr& texture);
    void ClearTextures();

    std::map<std::string, LoadedTexture> _loadedTextures;
    std::map<std::string, LoadingTexture> _loadCallbacks;
};
} // namespace VELKO
