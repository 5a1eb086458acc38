/*
 * Describes the two small windows as constant data for OpenModal. Each design is a function-local
 * static, built at the first call and handed out by reference from then on.
 */
#include "alarm/help_about_designs.h"

#include "ui/fonts.h"
#include "texts/system_texts.h"

using enum ControlKind;

const WindowDesign& HelpWindowDesign() {
  static const WindowDesign design = {
      .title = texts::帮助标题,
      .outerWidth = 307,
      .outerHeight = 102,
      .minimiseAndMaximise = false,
      .controls = {
          {Label, "标签1", {16, 8, 144, 24}, texts::注意事项},
          {Label, "标签2", {16, 32, 296, 16}, texts::帮助第一条},
          {Label, "标签3", {16, 48, 296, 16}, texts::帮助第二条},
      }};
  return design;
}

const WindowDesign& AboutWindowDesign() {
  // 标签5 is looked up by this name in OpenAboutWindow, which makes it a link, so a new name must be
  // set in both places. 标签2 alone names 分组框1; the other labels over the group's area do not.
  static const WindowDesign design = {
      .title = texts::关于标题,
      .outerWidth = 265,
      .outerHeight = 176,
      .minimiseAndMaximise = false,
      .controls = {
          {Label, "标签1", {25, 5, 224, 24}, texts::关于程序名, false, FontDesign{"宋体", 20, true, kRed}},
          {GroupBox, "分组框1", {16, 32, 232, 104}, texts::关于分组},
          {Label, "标签2", {24, 19, 80, 16}, texts::作者, false, {}, {}, "分组框1"},
          {Label, "标签3", {40, 68, 120, 16}, texts::交流QQ},
          {Label, "标签4", {78, 97, 94, 16}, texts::首发论坛},
          {Label, "标签5", {57, 110, 136, 16}, texts::论坛网址, false, FontDesign{kDefaultGuiFont.face, kDefaultGuiFont.pixelHeight, false, kRed}},
      }};
  return design;
}
