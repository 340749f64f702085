/*
 * Numbers the sounds in blocks, so that a variant can be reached by adding an offset to the first
 * sound of its run. A new variant therefore has to take the next number of its run, and a run must
 * not grow into the sound that follows it.
 */
#pragma once

#include "engine/core/Enum.h"

namespace VELKO::App
{
// clang-format off
/// Callers compute some of these, such as letter_select plus the number of letters, so the numbers are fixed.
VELKO_ENUM(ESound, int,
    menu_music = 10, menu_music_1 = 11, game_music = 20, game_music_1 = 21, game_music_2 = 22,
    music_diary = 30, music_diary_1 = 31,

    popup_appear = 41, popup_disappear = 42, paginator_swipe = 43, game_send_msg = 71, chest_open = 81,

    button_click = 101, check_box_click = 102, button_close_click = 111, button_buy_gold = 112,
    button_shuffle_click = 121, button_use_hint_click = 122,

    word_repeat = 201, word_error = 202, word_wrong = 203,
    word_success = 210, word_success1 = 211, word_success2 = 212, word_success3 = 213, word_success4 = 214,
    word_extra = 221, word_extra_not_full_open = 222, word_extra_chest_open = 223, word_extra_letter = 224,
    word_splash = 231, word_splash_letter = 232, word_splash_wave = 233, word_trash_wave = 234,
    word_bonus_easy = 241, word_bonus_x2 = 242, game_field_zoomin = 251, game_field_zoomout = 252,
    level_complete = 281,

    letter_select = 300, letter_select_1 = 301, letter_select_2 = 302, letter_select_3 = 303, letter_select_4 = 304,
    letter_select_5 = 305, letter_select_6 = 306, letter_select_7 = 307, letter_select_8 = 308, letter_select_9 = 309,
    letter_select_10 = 310, letter_appear_fly = 321,

    location_swipe = 500, location_repair = 501, location_upgrade_appear = 502, location_upgrade = 503,
    location_complete = 504,
    location_ambience = 600, location_ambience_1 = 601, location_ambience_2 = 602, location_ambience_3 = 603,
    location_ambience_4 = 604, location_ambience_5 = 605, location_ambience_6 = 606,

    book_falls_on_table = 801, book_closing = 802, book_onepage_turn = 803, book_pages_toleft = 804,
    book_pages_toright = 805,

    wheel_tick = 900, wheel_tick_1 = 901, wheel_tick_2 = 902, wheel_tick_3 = 903, wheel_tick_4 = 904,
    wheel_tick_5 = 905, wheel_0coin = 910, wheel_1coin = 911, wheel_manycoins = 919, wheel_flask = 922,
    wheel_respin = 923, wheel_open_letter = 924, wheel_chest_coins = 926);

// Many groups carry the number at which their sounds begin, as LETTERS and letter_select are both
// 300, but not all: MUSIC_MENU is 2 while menu_music is 10. So a group cannot be worked out from a
// sound's number; SoundItem names it.
VELKO_ENUM(ESoundGroup, int,
    NONE = 0, MUSIC = 1, MUSIC_MENU = 2, MUSIC_GAME = 3, MUSIC_DIARY = 4, POPUPS = 10, MESSAGES = 50, BUTTONS = 100,
    WORDS = 200, WORDS_EXTRA = 220, GAME_FIELD = 250, LETTERS = 300, LOCATION = 500, LOCATION_AMBIENCE = 600,
    BOOK = 800, WHEEL = 900);
// clang-format on

VELKO_ENUM(ESoundPlayMode, std::uint8_t, ONE = 0, LOOP = 1);

// No sound above has the number 0, so it can stand for none.
constexpr ESound NoSound{0};

// letter_select + 4 gives 304, which is letter_select_4. The sum is not checked: letter_select +
// 11 gives 311, which has no name, so callers have to keep the offset within the run.
constexpr ESound operator+(ESound sound, int offset)
{
    return static_cast<ESound>(ToInt(sound) + offset);
}
} // namespace VELKO::App
