#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace VELKO
{
/// Opens the mail client with a prepared message.
struct MailSender
{
    /// The answer tells whether a mail program took the message.
    static void Send(std::string_view email, std::string_view subject, std::string_view body,
                     std::function<void(bool opened)> answer = {});
    /// A mail link cannot carry the data: the attachment parameter stays empty.
    static void SendWithAttachment(std::string_view email, std::string_view subject, std::string_view body,
                                   std::string_view data);
    /// A space becomes "%20", since mail clients do not read "+" as one.
    static std::string EscapeURL(std::string_view text);
};
} // namespace VELKO
