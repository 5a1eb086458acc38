#pragma once
// The alarm clock's main window as a plain Qt program would lay it out: every drawn control
// with its kind, place, size and caption (UTF-8), and the lists of its drop-down boxes.
#include <array>
#include <optional>

namespace floor_clock {

enum class Kind { Button, Label, ComboBox, CheckBox, LineEdit };

struct Numbers {
  int first, last;
  bool emptyFirst = false;
};

struct Control {
  Kind kind;
  int x, y, width, height;
  const char* caption = "";
  std::optional<Numbers> list = {};
};

inline constexpr const char* kTitle = "Zorvek多功能闹钟V1.1";
inline constexpr int kClientWidth = 264, kClientHeight = 207;
inline constexpr int kTitleLabel = 2;
inline constexpr int kTimeLabel = 4;  // the label that shows the time
inline constexpr int kMomentLabel = 6;  // the label that shows the alarm moment
inline constexpr int kStartButton = 22;  // arms and pauses the alarm
inline constexpr const char* kStartCaption = "开 始";
inline constexpr const char* kPauseCaption = "暂 停";
// The six boxes of the alarm moment: year, month, day, hour, minute, second, and their units.
inline constexpr std::array kMomentBoxes = {7, 9, 11, 13, 15, 17};
inline constexpr std::array kMomentUnits = {"年", "月", "日", "时", "分", "秒"};
// The time as the alarm clock shows it: 2026年12月14日2时4分8秒.
inline constexpr const char* kTimeFormat = "yyyy年M月d日H时m分s秒";

using enum Kind;
inline constexpr std::array kControls = {
    Control{Button, 0, 0, 48, 20, "帮助.."},
    Control{Button, 48, 0, 48, 20, "关于.."},
    Control{Label, 112, 3, 152, 16, kTitle},
    Control{Label, 8, 25, 55, 12, "现在时间："},
    Control{Label, 65, 25, 160, 12, "0"},
    Control{Label, 8, 41, 57, 12, "闹铃时间："},
    Control{Label, 65, 41, 160, 12, "0"},
    Control{ComboBox, 7, 58, 50, 20, "", Numbers{2011, 2020}},
    Control{Label, 60, 60, 16, 16, "年"},
    Control{ComboBox, 90, 58, 50, 20, "", Numbers{1, 12}},
    Control{Label, 141, 61, 16, 16, "月"},
    Control{ComboBox, 170, 58, 50, 20, "", Numbers{1, 31}},
    Control{Label, 221, 61, 16, 16, "日"},
    Control{ComboBox, 7, 81, 50, 20, "", Numbers{1, 24, true}},
    Control{Label, 60, 83, 16, 16, "时"},
    Control{ComboBox, 90, 81, 50, 20, "", Numbers{1, 59, true}},
    Control{Label, 141, 84, 16, 16, "分"},
    Control{ComboBox, 170, 81, 50, 20, "", Numbers{1, 59, true}},
    Control{Label, 221, 84, 16, 16, "秒"},
    Control{CheckBox, 8, 110, 45, 12, "重启"},
    Control{CheckBox, 66, 110, 48, 12, "关机"},
    Control{CheckBox, 123, 110, 72, 12, "关闭程序"},
    Control{Button, 200, 109, 56, 32, kStartCaption},
    Control{CheckBox, 8, 130, 48, 12, "闹铃"},
    Control{CheckBox, 123, 130, 72, 12, "运行程序"},
    Control{Label, 2, 152, 80, 16, "要关闭的程序："},
    Control{ComboBox, 85, 150, 144, 20},
    Control{Label, 2, 173, 80, 16, "要运行的程序："},
    Control{LineEdit, 85, 172, 144, 20},
    Control{Button, 231, 172, 26, 20, "..."},
};

}  // namespace floor_clock
