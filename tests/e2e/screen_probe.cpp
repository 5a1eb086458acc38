// Looks at the screen of the X server in DISPLAY, from outside the program under test.
//   screen_probe digest X Y W H   prints a digest of the pixels of that rectangle
//   screen_probe count X Y W H R G B
//       prints how many pixels of that rectangle have exactly that colour
//   screen_probe balloon [--over-black] TIPX TIPY
//       finds the alarm's balloon whose stem tip touches (TIPX, TIPY), with the stem at the right
//       end of the body's bottom edge; prints where its body lies and exits 0 when its border,
//       stem and fill colours are all where they belong, else prints what is wrong and exits 1.
//       The fill's colours are judged by their mean over a few pixels, as its grain varies
//       from one pixel to the next. --over-black: the balloon's translucent fill shows over black
//       rather than over the desktop, as Wine shows a layered window where no compositing manager
//       runs; the fill is judged as it would show over the white desktop.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Colour {
  int red, green, blue;
};

// A copy of a rectangle of the screen, read in screen coordinates.
class ScreenArea {
 public:
  ScreenArea(Display* display, int x, int y, int width, int height)
      : x_(x), y_(y), width_(width), height_(height) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
    if (!image) return;
    pixels_.reserve(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) pixels_.push_back(XGetPixel(image, column, row));
    }
    XDestroyImage(image);
  }

  bool Read() const { return !pixels_.empty(); }
  bool Contains(int x, int y) const { return x >= x_ && y >= y_ && x < x_ + width_ && y < y_ + height_; }

  Colour At(int x, int y) const {
    const unsigned long p = pixels_[static_cast<std::size_t>(y - y_) * width_ + (x - x_)];
    return {static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p & 0xff)};
  }

  // The mean colour of the square of RADIUS pixels around (x, y), within the area.
  Colour MeanAround(int x, int y, int radius) const {
    Colour sum{0, 0, 0};
    int count = 0;
    for (int row = y - radius; row <= y + radius; ++row) {
      for (int column = x - radius; column <= x + radius; ++column) {
        if (!Contains(column, row)) continue;
        const Colour c = At(column, row);
        sum = {sum.red + c.red, sum.green + c.green, sum.blue + c.blue};
        ++count;
      }
    }
    return count == 0 ? sum : Colour{sum.red / count, sum.green / count, sum.blue / count};
  }

  int Count(Colour c) const {
    int count = 0;
    for (int y = y_; y < y_ + height_; ++y) {
      for (int x = x_; x < x_ + width_; ++x) {
        const Colour p = At(x, y);
        count += p.red == c.red && p.green == c.green && p.blue == c.blue ? 1 : 0;
      }
    }
    return count;
  }

  std::uint64_t Digest() const {
    std::uint64_t digest = 14695981039346656037ull;  // FNV-1a
    for (const unsigned long p : pixels_) digest = (digest ^ (p & 0xffffff)) * 1099511628211ull;
    return digest;
  }

 private:
  int x_, y_, width_, height_;
  std::vector<unsigned long> pixels_;
};

std::string Describe(Colour c) {
  return "(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
}

bool IsDark(Colour c) { return c.red < 90 && c.green < 90 && c.blue < 90; }
bool IsRed(Colour c) { return c.red > 200 && c.green < 100 && c.blue < 100; }
bool IsBlue(Colour c) { return c.red < 100 && c.blue > 200; }
bool IsSame(Colour a, Colour b) {
  return std::abs(a.red - b.red) <= 8 && std::abs(a.green - b.green) <= 8 && std::abs(a.blue - b.blue) <= 8;
}

// The fill is 10 % transparent: over the white desktop a tenth of white shows through it, which
// over black it lacks.
constexpr int kWhiteThroughFill = 255 / 10;

// The balloon as the alarm shows it at the bottom-right corner: the body above and to the left
// of the tip, its right end 16 pixels right of the tip, its bottom edge 16 pixels above it.
class BalloonCheck {
 public:
  BalloonCheck(const ScreenArea& screen, int tipX, int tipY, bool overBlack)
      : screen_(screen), tipX_(tipX), tipY_(tipY), right_(tipX + 16), bottom_(tipY - 16),
        desktop_(screen.At(right_ + 20, bottom_ - 10)), fillLift_(overBlack ? kWhiteThroughFill : 0) {}

  bool Run() {
    Expect("right border at x=" + std::to_string(right_ - 1), right_ - 1, bottom_ - 17, IsDark);
    Expect("bottom border at y=" + std::to_string(bottom_ - 1), right_ - 10, bottom_ - 1, IsDark);
    Expect("desktop right of the balloon and its shadow", right_ + 8, bottom_ - 17, IsDesktop());
    const std::optional<int> top = FirstDark(right_ - 10, bottom_ - 2, 0, -1);
    const std::optional<int> left = FirstDark(right_ - 10, bottom_ - 10, -1, 0);
    if (!top || !left) return Fail("no top or left border found above or left of the body's bottom-right corner");
    std::printf("balloon body x=%d..%d y=%d..%d (%dx%d), stem tip at (%d,%d)\n", *left, right_ - 1, *top,
                bottom_ - 1, right_ - *left, bottom_ - *top, tipX_, tipY_);
    if (right_ - *left < 76 || right_ - *left > 400 || bottom_ - *top < 34 || bottom_ - *top > 120) {
      Fail("the body's size is not that of a one-line balloon text");
    }
    ExpectFill("red fill at the top-left", *left + 6, *top + 6, IsRed);
    ExpectFill("blue fill at the bottom-right", right_ - 7, bottom_ - 7, IsBlue);
    Expect("stem just above its tip", tipX_ - 1, tipY_ - 2, IsNotDesktop());
    Expect("desktop left of the stem", tipX_ - 14, tipY_ - 4, IsDesktop());
    return ok_;
  }

 private:
  using Test = std::function<bool(Colour)>;

  Test IsDesktop() const {
    return [d = desktop_](Colour c) { return IsSame(c, d); };
  }
  Test IsNotDesktop() const {
    return [d = desktop_](Colour c) { return !IsSame(c, d); };
  }

  void Expect(const std::string& what, int x, int y, const Test& test) {
    if (!screen_.Contains(x, y)) {
      Fail(what + ": (" + std::to_string(x) + "," + std::to_string(y) + ") is off the screen");
    } else if (!test(screen_.At(x, y))) {
      Fail(what + ": (" + std::to_string(x) + "," + std::to_string(y) + ") is " + Describe(screen_.At(x, y)) +
           ", desktop is " + Describe(desktop_));
    }
  }

  // The fill's mean colour around (x, y), as it shows over the white desktop.
  void ExpectFill(const std::string& what, int x, int y, const Test& test) {
    const Colour mean = screen_.MeanAround(x, y, kFillRadius);
    const Colour fill = {mean.red + fillLift_, mean.green + fillLift_, mean.blue + fillLift_};
    if (!test(fill)) {
      Fail(what + ": around (" + std::to_string(x) + "," + std::to_string(y) + ") it is " + Describe(fill) +
           " on the mean, desktop is " + Describe(desktop_));
    }
  }

  // The first dark pixel walking from (x, y) in steps of (dx, dy), within 400 pixels.
  std::optional<int> FirstDark(int x, int y, int dx, int dy) const {
    for (int step = 0; step < 400 && screen_.Contains(x, y); ++step, x += dx, y += dy) {
      if (IsDark(screen_.At(x, y))) return dx != 0 ? x : y;
    }
    return std::nullopt;
  }

  bool Fail(const std::string& what) {
    std::printf("balloon: %s\n", what.c_str());
    ok_ = false;
    return false;
  }

  const ScreenArea& screen_;
  int tipX_, tipY_, right_, bottom_;
  Colour desktop_;
  int fillLift_;
  bool ok_ = true;
  static constexpr int kFillRadius = 2;
};

int Usage() {
  std::fprintf(stderr,
               "usage: screen_probe digest X Y W H | screen_probe count X Y W H R G B | "
               "screen_probe balloon [--over-black] TIPX TIPY\n");
  return 2;
}

std::optional<std::vector<int>> Numbers(const std::vector<std::string>& words) {
  std::vector<int> numbers;
  for (const std::string& word : words) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    numbers.push_back(number);
  }
  return numbers;
}

int PrintDigest(Display* display, const std::vector<int>& rectangle) {
  const ScreenArea area(display, rectangle[0], rectangle[1], rectangle[2], rectangle[3]);
  if (!area.Read()) return Usage();
  std::printf("%016llx\n", static_cast<unsigned long long>(area.Digest()));
  return 0;
}

int PrintCount(Display* display, const std::vector<int>& numbers) {
  const ScreenArea area(display, numbers[0], numbers[1], numbers[2], numbers[3]);
  if (!area.Read()) return Usage();
  std::printf("%d\n", area.Count({numbers[4], numbers[5], numbers[6]}));
  return 0;
}

int CheckBalloon(Display* display, const std::vector<int>& tip, bool overBlack) {
  const Screen* screen = DefaultScreenOfDisplay(display);
  const ScreenArea all(display, 0, 0, WidthOfScreen(screen), HeightOfScreen(screen));
  return BalloonCheck(all, tip[0], tip[1], overBlack).Run() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  const bool overBlack = command == "balloon" && argc > 2 && std::string(argv[2]) == "--over-black";
  const auto numbers = Numbers(std::vector<std::string>(argv + (overBlack ? 3 : 2), argv + argc));
  const bool digest = command == "digest" && numbers && numbers->size() == 4;
  const bool count = command == "count" && numbers && numbers->size() == 7;
  const bool balloon = command == "balloon" && numbers && numbers->size() == 2;
  if (!digest && !count && !balloon) return Usage();
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "screen_probe: cannot open the display\n");
    return 2;
  }
  const int status = digest  ? PrintDigest(display, *numbers)
                     : count ? PrintCount(display, *numbers)
                             : CheckBalloon(display, *numbers, overBlack);
  XCloseDisplay(display);
  return status;
}
