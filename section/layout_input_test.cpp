// The layout rules in their order, the dialogs of the check, and its texts.
#include <gtest/gtest.h>

#include <iconv.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/rc_strings.h"
#include "section/layout_input.h"

namespace {

BarSet NoBars() {
  BarSet b;
  std::memset(&b, 0, sizeof b);
  return b;
}

SectionData Rect(double b, double h, double a, double a2) {
  return {kSectionRect, b, h, 0, 0, 0, 0, a, a2};
}

// Every message the check meets when the user accepts every warning, in order.
std::vector<int> MessagesWhenAccepted(const SectionData& s, const BarSet& b) {
  // Plays a user who accepts each warning and keeps the message numbers. For the ring 40/30 with 4
  // bars of 20 and 2 of 16 it collects 5814, goes on, collects 5802 and stops, because an error
  // cannot be accepted.
  std::vector<int> messages;
  FieldProblem p;
  int rule = 1, broken = 0;
  while (FindLayoutProblem(&s, &b, rule, &p, &broken)) {
    messages.push_back(p.message);
    if (p.kind == kProblemError) break;
    // Going on from the broken rule itself would report it again and the loop would not end.
    rule = broken + 1;
  }
  return messages;
}

// One row of a rule test: fill changes an empty BarSet, and messages lists the expected numbers in
// rule order. An empty list means that the bars fit.
struct LayoutCase {
  const char* what;
  SectionData section;
  std::function<void(BarSet&)> fill;
  std::vector<int> messages;
};

void Bottom(BarSet& b, int n, double d) {
  b.nBottom = n;
  b.dBottom = d;
}
void Top(BarSet& b, int n, double d) {
  b.nTop = n;
  b.dTop = d;
}

// A row needs both side covers, its bars and the gaps: 4 bars of 25 take 60 + 100 + 3 x 25 = 235
// of 300 mm, 6 bars take 335 and give 5800. With covers of 12 and 5 cm, 4 bars fit only by the
// smaller one: 275 mm against 415.
TEST(BarSetLayout, FlatSectionRulesInOrder) {
  // The web is 20 cm wide, the flange 50 cm wide and 5 cm thick. Eight top bars of 20 need 60 +
  // 160 + 7 x 30 = 430 mm, too much for the web, so the lack of 5803 shows that the flange width
  // counts.
  const SectionData tTop = {kSectionTTop, 20, 60, 50, 5, 0, 0, 3, 3};
  // Six bottom bars of 20 need 305 mm and fit only the 40 cm bottom flange. Four top bars of 16
  // need 60 + 64 + 3 x 30 = 214 mm, over the 200 mm of the top flange; gaps of 25 mm would give
  // 199.
  const SectionData iForm = {kSectionI, 10, 60, 40, 10, 20, 10, 3, 3};
  // A side bar takes 50 mm of free height, or its diameter if larger: two bars and one of 80 need
  // 2 x 50 + 80 = 180 mm, more than 158. The unknown type 7 is 1 cm high with 40 side bars, yet
  // expects no height or side message.
  const std::vector<LayoutCase> cases = {
      {"4 bars of 25 across 30 cm", Rect(30, 60, 3, 3), [](BarSet& b) { Bottom(b, 4, 25); }, {}},
      {"6 bars of 25 across 30 cm", Rect(30, 60, 3, 3), [](BarSet& b) { Bottom(b, 6, 25); },
       {5800}},
      {"main and additional bars share the row", Rect(30, 60, 3, 3),
       [](BarSet& b) { Bottom(b, 4, 25); b.nAddBottom = 2; b.dAddBottom = 25; }, {5800}},
      {"the smaller cover is taken at the sides", Rect(30, 60, 12, 5),
       [](BarSet& b) { Bottom(b, 4, 25); }, {}},
      // 5 x 16 across 25 cm: the bottom needs 60 + 80 + 4 x 25 = 240 mm, the top 260 mm.
      {"top bars need 30 mm, bottom bars 25 mm", Rect(25, 60, 3, 3),
       [](BarSet& b) { Bottom(b, 5, 16); Top(b, 5, 16); }, {5803}},
      {"bottom second row", Rect(30, 60, 3, 3),
       [](BarSet& b) {
         // The first row fits with 215 mm, so only the second can fail: eight bars of 20 leave 80
         // mm between the covers for seven gaps.
         Bottom(b, 4, 20);
         b.secondRows = 1; b.nRow2Bottom = 8; b.dRow2Bottom = 20;
       },
       {5801}},
      {"second rows switched off", Rect(30, 60, 3, 3),
       [](BarSet& b) { Bottom(b, 4, 20); b.nRow2Bottom = 8; b.dRow2Bottom = 20; }, {}},
      {"top second row", Rect(30, 60, 3, 3),
       [](BarSet& b) { Top(b, 2, 16); b.secondRows = 1; b.nRow2Top = 7; b.dRow2Top = 16; },
       {5804}},
      {"rows fill the height exactly", Rect(30, 10, 3, 3),
       [](BarSet& b) { Bottom(b, 2, 20); Top(b, 2, 20); }, {}},
      {"a second row's gap leaves no height", Rect(30, 10, 3, 3),
       [](BarSet& b) {
         // These two rows alone fit exactly, 30 + 20 + 20 + 30 = 100 mm, so any second row breaks
         // the height rule.
         Bottom(b, 2, 20); Top(b, 2, 20);
         b.secondRows = 1; b.nRow2Bottom = 2; b.dRow2Bottom = 16;
       },
       {5805}},
      {"after an accepted height warning the side bars fail too", Rect(30, 10, 3, 3),
       [](BarSet& b) {
         Bottom(b, 2, 20); Top(b, 2, 20);
         b.secondRows = 1; b.nRow2Bottom = 2; b.dRow2Bottom = 16;
         // One side bar asks for 50 mm where the covers and first rows already leave none.
         b.nSide1 = 1; b.dSide1 = 10;
       },
       {5805, 5812}},
      // Free height 250 - 60 - 20 - 12 = 158 mm holds 3 side bars of 12 at 50 mm each.
      {"3 side bars of 12 in 158 mm", Rect(30, 25, 3, 3),
       [](BarSet& b) { Bottom(b, 2, 20); Top(b, 2, 12); b.nSide1 = 3; b.dSide1 = 12; }, {}},
      {"3 side bars of 12 in 148 mm", Rect(30, 24, 3, 3),
       [](BarSet& b) { Bottom(b, 2, 20); Top(b, 2, 12); b.nSide1 = 3; b.dSide1 = 12; }, {5812}},
      {"side bars above 50 mm count their diameter", Rect(30, 25, 3, 3),
       [](BarSet& b) { Bottom(b, 2, 20); Top(b, 2, 12); b.nSide1 = 2; b.dAddSide1 = 80; b.nAddSide1 = 1; },
       {5812}},
      {"side group 2 is not a rectangle's", Rect(30, 25, 3, 3),
       [](BarSet& b) { Bottom(b, 2, 20); b.nSide2 = 30; b.dSide2 = 12; }, {}},
      {"T-form top flange too thin before the web", tTop,
       [](BarSet& b) { Bottom(b, 2, 20); Top(b, 2, 20); }, {5808}},
      {"T-form top flange and web", {kSectionTTop, 20, 10, 50, 5, 0, 0, 3, 3},
       [](BarSet& b) { Bottom(b, 2, 25); Top(b, 2, 20); }, {5808, 5809}},
      {"T-form top face rows run across the flange", tTop,
       [](BarSet& b) { Top(b, 8, 20); }, {5808}},
      {"T-form top: bottom rows run across the web", {kSectionTTop, 20, 60, 50, 15, 0, 0, 3, 3},
       [](BarSet& b) { Bottom(b, 4, 20); Top(b, 8, 20); }, {5800}},
      {"T-form bottom flange too thin", {kSectionTBottom, 20, 60, 50, 5, 0, 0, 3, 3},
       [](BarSet& b) { Bottom(b, 2, 20); }, {5806}},
      {"T-form bottom web too low", {kSectionTBottom, 20, 10, 50, 6, 0, 0, 3, 3},
       [](BarSet& b) { Top(b, 2, 20); }, {5807}},
      {"T-form side groups against their own parts", {kSectionTBottom, 20, 60, 50, 15, 0, 0, 3, 3},
       [](BarSet& b) {
         // The flange is 150 mm high and the web 600 - 150 = 450 mm; the bottom row shortens only
         // the free height of side group 1.
         Bottom(b, 2, 20);
         b.nSide1 = 2; b.dSide1 = 10;   // 2 x 50 > 150 - 60 - 20 = 70
         // Group 2 stands in the web, where one cover counts instead of two. In the next case the
         // web leaves 150 - 30 - 20 = 100 mm for three bars that ask for 150, hence 5813.
         b.nSide2 = 2; b.dSide2 = 10;   // 100 <= 450 - 30 = 420
       },
       {5812}},
      {"T-form upper side group", {kSectionTBottom, 20, 30, 50, 15, 0, 0, 3, 3},
       [](BarSet& b) { Top(b, 2, 20); b.nSide2 = 3; b.dSide2 = 10; }, {5813}},
      {"I-form bottom rows across the bottom flange, top rows across the top flange", iForm,
       [](BarSet& b) { Bottom(b, 6, 20); Top(b, 4, 16); }, {5803}},
      {"I-form top flange too thin", {kSectionI, 10, 60, 40, 10, 20, 5, 3, 3},
       [](BarSet& b) { Bottom(b, 2, 20); Top(b, 2, 16); }, {5811}},
      {"I-form bottom flange too thin", {kSectionI, 10, 60, 40, 5, 20, 10, 3, 3},
       [](BarSet& b) { Bottom(b, 2, 20); Top(b, 2, 16); }, {5810}},
      {"unknown type: rows only", {7, 30, 1, 0, 0, 0, 0, 3, 3},
       [](BarSet& b) { Bottom(b, 6, 25); b.nSide1 = 40; b.dSide1 = 12; }, {5800}},
  };
  for (const LayoutCase& c : cases) {
    BarSet b = NoBars();
    c.fill(b);
    EXPECT_EQ(MessagesWhenAccepted(c.section, b), c.messages) << c.what;
  }
}

// A ring passes its outer and inner diameter where other forms pass width and height; an inner
// diameter of 0 makes a solid circle.
SectionData Ring(double outer, double inner, double a) {
  return {kSectionRing, outer, inner, 0, 0, 0, 0, a, 0};
}

// On the outer circle 40 bars of 20 need 800 + 40 x 25 = 1800 mm, far over 942.5. On the inner one
// 19 bars need 19 x 45 = 855 of 864 mm, and the twentieth breaks the rule.
TEST(BarSetLayout, RingRulesInOrder) {
  const std::vector<LayoutCase> cases = {
      // Centres on a circle of 400 - 80 - 20 = 300 mm: 942.5 mm >= 160 + 8 x 25.
      {"8 bars of 20 in a ring of 40", Ring(40, 0, 4), [](BarSet& b) { Bottom(b, 8, 20); }, {}},
      {"40 bars of 20 in a ring of 40", Ring(40, 0, 4), [](BarSet& b) { Bottom(b, 40, 20); },
       {5800}},
      {"main and additional bars differ in diameter and count", Ring(40, 0, 4),
       [](BarSet& b) { Bottom(b, 4, 20); b.nAddBottom = 2; b.dAddBottom = 16; }, {5814}},
      {"same counts of different diameters", Ring(40, 0, 4),
       [](BarSet& b) { Bottom(b, 4, 20); b.nAddBottom = 4; b.dAddBottom = 16; }, {}},
      {"inner ring fits", Ring(40, 0, 4),
       [](BarSet& b) { Bottom(b, 8, 20); b.secondRows = 1; b.nRow2Bottom = 19; b.dRow2Bottom = 20; },
       {}},
      // Inner circle 300 - 25 = 275 mm: 864 mm < 20 x (20 + 25).
      {"inner ring too long", Ring(40, 0, 4),
       [](BarSet& b) { Bottom(b, 8, 20); b.secondRows = 1; b.nRow2Bottom = 20; b.dRow2Bottom = 20; },
       {5801}},
      {"inner ring ignored without second rows", Ring(40, 0, 4),
       [](BarSet& b) { Bottom(b, 8, 20); b.nRow2Bottom = 40; b.dRow2Bottom = 20; }, {}},
      // Wall 5 x (40 - 30) = 50 mm against 40 + 20 + 20.
      {"wall too thin is the hard rule", Ring(40, 30, 4), [](BarSet& b) { Bottom(b, 8, 20); },
       {5802}},
      {"wall with an inner ring", Ring(40, 20, 4),
       [](BarSet& b) { Bottom(b, 8, 20); b.secondRows = 1; b.nRow2Bottom = 8; b.dRow2Bottom = 32; },
       {5802}},  // 40 + 20 + 32 + 32 = 124 > 100
      {"warnings before the hard rule", Ring(40, 30, 4),
       [](BarSet& b) { Bottom(b, 4, 20); b.nAddBottom = 2; b.dAddBottom = 16; }, {5814, 5802}},
      {"solid circle wall", Ring(40, 0, 4), [](BarSet& b) { Bottom(b, 8, 40); }, {}},
      {"a ring's top fields are not its bars", Ring(40, 0, 4),
       [](BarSet& b) { Bottom(b, 8, 20); Top(b, 60, 40); b.nSide1 = 60; }, {}},
  };
  for (const LayoutCase& c : cases) {
    BarSet b = NoBars();
    c.fill(b);
    EXPECT_EQ(MessagesWhenAccepted(c.section, b), c.messages) << c.what;
  }
}

// UTF-8 source text in the code page of the built messages.
std::string Cp1251(const char* utf8) {
  // A Cyrillic letter takes two bytes in UTF-8 and one in CP1251, so a buffer of the input's size
  // is enough for these texts. iconv lowers room as it writes, and what remains is cut off at the
  // end.
  iconv_t cd = iconv_open("CP1251", "UTF-8");
  std::string in(utf8), out(in.size(), '\0');
  char* src = &in[0];
  char* dst = &out[0];
  std::size_t left = in.size(), room = out.size();
  iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  out.resize(out.size() - room);
  return out;
}

// TearDown fails a test when MissingMessageCount() is not 0 at its end, even if the test's own
// expectations held.
class LayoutMessages : public ::testing::Test {
 protected:
  void SetUp() override { UseRcStringsAsMessages(PELMO_BINARY_DIR); }
  void TearDown() override { EXPECT_EQ(MissingMessageCount(), 0); }
};

// Zones count from 0 but are shown from 1, so zone 2 reads as 3. Spans 1 to 5 keep their number,
// and parts 0 and 6 are named as cantilevers.
TEST_F(LayoutMessages, NameThePartAndZone) {
  const std::string text = GetMsg(5800);
  EXPECT_EQ(FormatLayoutMessage(5800, kNoPartOrZone, kNoPartOrZone), text);
  EXPECT_EQ(FormatLayoutMessage(5800, kNoPartOrZone, 2), text + Cp1251(" Участок 3."));
  EXPECT_EQ(FormatLayoutMessage(5800, 2, 0), text + Cp1251(" Пролёт 2, участок 1."));
  EXPECT_EQ(FormatLayoutMessage(5800, 0, 1), text + Cp1251(" Левая консоль, участок 2."));
  EXPECT_EQ(FormatLayoutMessage(5800, 6, 4), text + Cp1251(" Правая консоль, участок 5."));
  EXPECT_LT(std::strlen(FormatLayoutMessage(5802, 3, 4)), 256u);
}

// A part outside 0 to 6 gives an empty string, not null, from which no std::string could be built.
TEST_F(LayoutMessages, NameBeamParts) {
  EXPECT_EQ(std::string(GetBeamPartLabel(0)), Cp1251("Левая консоль"));
  EXPECT_EQ(std::string(GetBeamPartLabel(1)), Cp1251("Пролёт 1"));
  EXPECT_EQ(std::string(GetBeamPartLabel(5)), Cp1251("Пролёт 5"));
  EXPECT_EQ(std::string(GetBeamPartLabel(6)), Cp1251("Правая консоль"));
  EXPECT_EQ(std::string(GetBeamPartLabel(7)), "");
  EXPECT_EQ(std::string(GetBeamPartLabel(-1)), "");
}

// What the check showed: "warning <text>" or "hard <text>".
struct RecordingSink {
  std::vector<std::string> shown;
  std::vector<bool> answers;
  std::size_t asked = 0;
  static bool AskToGoOn(void* context, const char* text) {
    auto* self = static_cast<RecordingSink*>(context);
    self->shown.push_back(std::string("warning ") + text);
    // Once the prepared answers run out, a warning counts as declined, so an empty list declines
    // the first one.
    return self->asked < self->answers.size() && self->answers[self->asked++];
  }
  static void ShowHardError(void* context, const char* text) {
    static_cast<RecordingSink*>(context)->shown.push_back(std::string("hard ") + text);
  }
  // The sink points at this recorder, which must stay alive and in place while the sink is used.
  LayoutCheckSink Sink() { return {this, &AskToGoOn, &ShowHardError}; }
};

TEST_F(LayoutMessages, CheckShowsEachBrokenRuleUntilOneIsDeclined) {
  const SectionData ring = Ring(40, 30, 4);
  BarSet bars = NoBars();
  Bottom(bars, 4, 20);
  bars.nAddBottom = 2;
  bars.dAddBottom = 16;
  const BarSet before = bars;
  // Each expected text is copied into a string at once, because the next call overwrites the
  // shared buffer.
  const std::string uneven = std::string("warning ") + FormatLayoutMessage(5814, 1, 0);
  const std::string wall = std::string("hard ") + FormatLayoutMessage(5802, 1, 0);

  RecordingSink quiet;
  LayoutCheckSink sink = quiet.Sink();
  EXPECT_EQ(CheckBarSetLayout(&ring, &bars, 1, 0, 1, &sink), 1);
  EXPECT_TRUE(quiet.shown.empty());

  RecordingSink declined;
  sink = declined.Sink();
  EXPECT_EQ(CheckBarSetLayout(&ring, &bars, 1, 0, 0, &sink), 1);
  EXPECT_EQ(declined.shown, (std::vector<std::string>{uneven}));

  RecordingSink accepted;
  accepted.answers = {true};
  sink = accepted.Sink();
  EXPECT_EQ(CheckBarSetLayout(&ring, &bars, 1, 0, 0, &sink), 1);
  EXPECT_EQ(accepted.shown, (std::vector<std::string>{uneven, wall}));

  // In a solid circle of 60 cm the wall is 300 mm, so only the uneven bars remain and accepting
  // them gives 0.
  const SectionData wide = Ring(60, 0, 4);
  RecordingSink fits;
  fits.answers = {true};
  sink = fits.Sink();
  EXPECT_EQ(CheckBarSetLayout(&wide, &bars, kNoPartOrZone, kNoPartOrZone, 0, &sink), 0);
  EXPECT_EQ(fits.shown.size(), 1u);

  RecordingSink none;
  sink = none.Sink();
  Bottom(bars, 8, 20);
  // A count of 0 removes the additional bars although their diameter stays 16, so no warning is
  // left.
  bars.nAddBottom = 0;
  EXPECT_EQ(CheckBarSetLayout(&wide, &bars, kNoPartOrZone, kNoPartOrZone, 0, &sink), 0);
  EXPECT_TRUE(none.shown.empty());
  bars = before;
  EXPECT_EQ(std::memcmp(&before, &bars, sizeof bars), 0);
}

}  // namespace
