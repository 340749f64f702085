/*
 * Fills a reusable leaderboard cell with a player's place, name, score, picture and chest. SetData
 * drops the old content when the player changes, then marks the place, sets the texts and asks for
 * the picture. The picture is tracked by its URL, so that a load is matched by an unload when the
 * URL changes or the cell is hidden or destroyed. While the cell shows the main player, it
 * registers its object with the shared context, and it withdraws it on release.
 */
#include "services/leaderboard/UILeaderboardCellItem.h"

#include "foundation/web/TexturesLoader.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/ChestController.h"
#include "services/backend/PlayFabController.h"
#include "services/leaderboard/UILeaderboardScrollView.h"

namespace VELKO::Services
{
using namespace Rewards;

REGISTER_COMPONENT(UILeaderboardCellItem);

namespace
{
constexpr int LastNumberedPlace = 9999;
}

std::string PositionItem::GetPositionText(int position)
{
    // Positions count from 0: 9998 gives "9999", and 9999, which is place 10000, gives "10k+".
    return position >= LastNumberedPlace ? "10k+" : std::to_string(position + 1);
}

bool PositionItem::SetPosition(int position)
{
    // The limit itself is still accepted: with _maxPlace at 2, positions 0 to 2 pass and 3 is
    // refused.
    if (_maxPlace >= 0 && _maxPlace < position)
        return false;
    if (_text)
        _text->SetText(GetPositionText(position));
    return true;
}

void PositionItem::Bind(Fields& fields)
{
    fields.Required("marker", _marker);
    fields.Optional("text", _text);
    fields.Optional("maxPlace", _maxPlace);
}

void UILeaderboardCellItem::Bind(Fields& fields)
{
    fields.Required("avatarImage", _avatarImage);
    fields.Required("defaultAvatarImage", _defaultAvatarImage);
    fields.Required("nameText", _nameText);
    fields.Required("scoreText", _scoreText);
    fields.Optional("chestController", _chestController);
    fields.Records("Position", _positionItems);
}

void UILeaderboardCellItem::SetContext(LeaderboardScrollContext* context)
{
    _context = context;
}

void UILeaderboardCellItem::UpdateContent(const LeaderboardItemData& row)
{
    SetData(row.PlayFabId, row.Position, row.UserName, row.AvatarUrl, row.Score);
}

void UILeaderboardCellItem::SetData(const std::string& id, int position, const std::string& userName,
                                    const std::string& avatarUrl, int score)
{
    // Has to run before _itemId changes hands. The same player keeps the picture, so refreshing a
    // row does not load it again.
    if (id != _itemId)
        BreakData(false);
    _itemId = id;
    if (_context && _context->MainPlayFabId == id)
        _context->SetMainCellItemRectTransform(Owner());

    bool isMarked = false;
    for (PositionItem& item : _positionItems)
    {
        // The first marker that accepts the place wins, and the later ones are not even asked, so
        // narrow limits must come before wide ones. With limits 0, 1 and -1, position 1 is refused
        // by the first, taken by the second, and the third is switched off.
        const bool takesPlace = !isMarked && item.SetPosition(position);
        item.SetActive(takesPlace);
        isMarked |= takesPlace;
    }

    _nameText->SetText(userName);
    _scoreText->SetNumber(score);
    SetAvatar(avatarUrl);
    UpdateChest(position, score);
}

void UILeaderboardCellItem::SetVisible(bool visible)
{
    if (!visible)
        BreakData(false);
    Owner()->SetActive(visible);
}

void UILeaderboardCellItem::BreakData(bool destroyTexture)
{
    ReleaseAvatar(destroyTexture);
    // Another cell may have registered as the main row in the meantime, so a cell withdraws only
    // its own registration.
    if (_context && _context->MainCellItemRectTransform() == Owner())
        _context->SetMainCellItemRectTransform(nullptr);
    _itemId.clear();
}

void UILeaderboardCellItem::SetAvatar(const std::string& url)
{
    if (url == _avatarId)
        return;
    ReleaseAvatar(false);
    // Set before the request, because the callback compares against it and would drop an answer
    // that came within the call.
    _avatarId = url;
    if (url.empty())
        return;

    // By the time a picture arrives, the cell may show another player.
    const auto loaded = [this](const std::string& loadedUrl, const TexturePtr& texture)
    {
        if (loadedUrl == _avatarId)
            ShowAvatar(texture);
    };
    TexturesLoader::Instance()->LoadTexture(url, Guarded(this, loaded));
}

void UILeaderboardCellItem::ReleaseAvatar(bool destroyTexture)
{
    // Emptied before the unload, so that an answer still on its way no longer matches and is not
    // shown.
    const std::string url = std::exchange(_avatarId, {});
    if (!url.empty() && TexturesLoader::HasInstance())
        TexturesLoader::Instance()->UnloadTexture(url, destroyTexture);
    ShowAvatar(nullptr);
}

void UILeaderboardCellItem::ShowAvatar(const TexturePtr& texture)
{
    if (!_avatarImage || !_defaultAvatarImage)
        return;
    _avatarImage->SetTexture(texture);
    _avatarImage->SetEnabled(texture != nullptr);
    _defaultAvatarImage->SetEnabled(texture == nullptr);
}

void UILeaderboardCellItem::UpdateChest(int position, int score)
{
    if (!_chestController)
        return;
    const auto reward =
        BalanceConfigs::Instance()->GetReward(PlayFabController::GetLeaderboardReward(position, score), false, true);
    _chestController->Owner()->SetActive(reward != nullptr);
    if (reward)
        _chestController->Initialize(EChestState::CLOSE, reward, true);
}
} // namespace VELKO::Services
