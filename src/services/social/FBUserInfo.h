#pragma once

#include "engine/Engine.h"
#include "foundation/json/JsonMembers.h"

namespace VELKO::Services
{
struct FBUserPictureData
{
    void Describe(JsonMembers& json);

    std::string Url;
    int Height = 0;
    int Width = 0;
    bool is_silhouette = false;
};

struct FBUserPicture
{
    void Describe(JsonMembers& json) { json("data", Data); }

    FBUserPictureData Data;
};

/// A profile on the social network. Without a picture its URL is empty.
struct FBUserInfo
{
    void Describe(JsonMembers& json);

    std::string Id;
    std::string Name;
    std::string FirstName;
    std::string LastName;
    std::string Email;
    FBUserPicture Picture;
};
} // namespace VELKO::Services
