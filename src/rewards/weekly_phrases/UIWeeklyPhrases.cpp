#include "rewards/weekly_phrases/UIWeeklyPhrases.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(UIWeeklyPhrases);
} // namespace VELKO::Rewards
