/*
 * Turns a text, a link and a picture into one share request for the platform.
 * SocialSharingManager1 passes its calls to the Android wrapper, whose short overload goes through
 * the full one without link or picture.
 */
#include "app/sharing/SocialSharingManager1.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace VELKO::App
{
namespace
{
constexpr const char* ChooserTitle = "Tallowfern";
constexpr const char* ImageFile = "sharingimage.png";
} // namespace

void AndroidSocialSharingWrapper::Share(const std::string& title, const std::string& message)
{
    Share(title, message, {}, std::nullopt);
}

void AndroidSocialSharingWrapper::Share(const std::string& title, const std::string& message, const std::string& url,
                                        const SharedImage& imgData)
{
    // The link goes on a line of its own below the message; without a link the message stays as it
    // is.
    ShareRequest request{
        .title = ChooserTitle, .subject = title, .text = url.empty() ? message : message + "\r\n" + url};
    // The file name is fixed, so a new picture overwrites the last one. If the write fails, the
    // text is still shared.
    if (imgData && Platform::Files().Write(ImageFile, *imgData))
    {
        request.files = {Platform::Files().FullPath(ImageFile)};
        request.mimeType = "image/png";
    }
    Platform::Sharing().Share(request);
}

void DefaultSocialSharingWrapper::Share(const std::string& title, const std::string& message)
{
    Log::Info("Share: {0} - {1}", title, message);
}

void DefaultSocialSharingWrapper::Share(const std::string& title, const std::string& message, const std::string&,
                                        const SharedImage&)
{
    Share(title, message);
}

void SocialSharingManager1::Share(const std::string& text, const std::string& subject)
{
    // The arguments change places here: the wrapper takes the subject first.
    _wrapper.Share(subject, text);
}

void SocialSharingManager1::Share(const std::string& title, const std::string& message, const std::string& url,
                                  const SharedImage& imgData)
{
    _wrapper.Share(title, message, url, imgData);
}
} // namespace VELKO::App
