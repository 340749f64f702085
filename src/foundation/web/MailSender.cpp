/*
 * Builds a mailto link from the address, subject and body and gives it to the platform to open.
 * Both public senders go through OpenMail, which also reports to AppMetrica.
 */
#include "foundation/web/MailSender.h"

#include "platform/Platform.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO
{
namespace
{
void OpenMail(std::string_view email, std::string_view subject, std::string_view body, std::string_view suffix,
              std::function<void(bool)> answer = {})
{
    // Only subject and body are escaped here, so the address must already be fit for a link.
    Platform::Links().OpenUrl(fmt::format("mailto:{}?subject={}&body={}{}", email, MailSender::EscapeURL(subject),
                                          MailSender::EscapeURL(body), suffix),
                              std::move(answer));
    // Reported without waiting for the answer, so it counts attempts.
    Services::AnalyticsController::TrackSendEmail(EAnalyticsFlags::AppMetrica);
}
} // namespace

void MailSender::Send(std::string_view email, std::string_view subject, std::string_view body,
                      std::function<void(bool opened)> answer)
{
    OpenMail(email, subject, body, "", std::move(answer));
}

void MailSender::SendWithAttachment(std::string_view email, std::string_view subject, std::string_view body,
                                    std::string_view)
{
    // No answer function is passed, so the caller does not learn whether the link opened.
    OpenMail(email, subject, body, "&attachment=");
}

std::string MailSender::EscapeURL(std::string_view text)
{
    return Replace(EscapeUrl(text), "+", "%20");
}
} // namespace VELKO
