#pragma once

#include <optional>
#include <string>

namespace VELKO::App
{
/// The bytes of a PNG file, or none.
using SharedImage = std::optional<std::string>;

class ISocialSharingWrapper
{
public:
    virtual ~ISocialSharingWrapper() = default;

    virtual void Share(const std::string& title, const std::string& message) = 0;
    virtual void Share(const std::string& title, const std::string& message, const std::string& url,
                       const SharedImage& imgData) = 0;
};

/// Opens the system's share sheet.
class AndroidSocialSharingWrapper : public ISocialSharingWrapper
{
public:
    void Share(const std::string& title, const std::string& message) override;
    /// A picture that cannot be written is left out.
    void Share(const std::string& title, const std::string& message, const std::string& url,
               const SharedImage& imgData) override;
};

/// For a platform without a share sheet: it only logs.
class DefaultSocialSharingWrapper : public ISocialSharingWrapper
{
public:
    void Share(const std::string& title, const std::string& message) override;
    void Share(const std::string& title, const std::string& message, const std::string& url,
               const SharedImage& imgData) override;
};

/// Shares a text, with a link and a picture if there are any.
class SocialSharingManager1
{
public:
    static void Share(const std::string& text, const std::string& subject);
    static void Share(const std::string& title, const std::string& message, const std::string& url,
                      const SharedImage& imgData);

private:
    static inline AndroidSocialSharingWrapper _wrapper;
};
} // namespace VELKO::App
