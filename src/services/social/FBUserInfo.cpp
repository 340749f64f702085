/*
 * Maps the profile to the JSON keys of a graph answer, whose top-level names are those that
 * FacebookController's query asks for.
 */
#include "services/social/FBUserInfo.h"

namespace VELKO::Services
{
void FBUserPictureData::Describe(JsonMembers& json)
{
    json("url", Url);
    json("height", Height);
    json("width", Width);
    json("is_silhouette", is_silhouette);
}

void FBUserInfo::Describe(JsonMembers& json)
{
    json("id", Id);
    json("name", Name);
    json("first_name", FirstName);
    json("last_name", LastName);
    json("email", Email);
    json("picture", Picture);
}
} // namespace VELKO::Services
