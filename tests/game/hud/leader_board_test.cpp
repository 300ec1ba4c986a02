/*
 * Checks how leader board records are ranked, formatted and shown on two kinds of board, the short
 * HUD board and the full list. Tests build records, pass them to a board through Data and read
 * back row names, colours, visibility and height; settings on gc are changed before the Data call
 * that has to obey them. SetDatas is checked through the characters held by the spawner, whose
 * data it fills. Formatting and sorting are tested on plain records without a board.
 */
#include <algorithm>
#include <vector>

#include "game/character.hpp"
#include "game/worker_spawner.hpp"
#include "tests/game/hud/hud_fixture.hpp"
#include "toolkit/scene/app_words.hpp"
#include "toolkit/values/colour_table.hpp"

namespace {

using LeaderBoardTest = HudTest;

// The defaults describe a live worker with score 0. The second score is fixed at 0 and the colour
// at orange, which the default colour test relies on.
LeaderBoardData Record(const char16_t* name, bool isPlayer = false, float score = 0, bool isLive = true) {
  return LeaderBoardData(name, score, 0, isPlayer, isLive, Velmor::C::_orange);
}

// Six live records named A to F; the one at playerAt (if any) is the player's.
std::vector<LeaderBoardData> Six(int playerAt) {
  std::vector<LeaderBoardData> datas;
  // The temporary string lives until the end of this statement, so the pointer from c_str() is
  // valid throughout Record and push_back. A playerAt outside 0 to 5, such as -1, gives a list
  // without a player.
  for (int i = 0; i < 6; ++i) datas.push_back(Record(std::u16string(1, char16_t(u'A' + i)).c_str(), i == playerAt));
  return datas;
}

TEST_F(LeaderBoardTest, HudBoardListsTheTopPlacesAndKeepsItsLastRowForAPlayerBelowThem) {
  struct Case {
    int playerAt;
    const char16_t* lastRow;  // null: hidden
  };
  // With four rows, the first three hold places 1 to 3. A player at index 2 is already among them,
  // so the last row is hidden; at index 5 it shows "6 F", and at index 3 the place right below, "4
  // D".
  const Case cases[] = {{2, nullptr}, {5, u"6 F"}, {3, u"4 D"}, {-1, nullptr}};
  auto board = Board(true, 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.playerAt);
    board->Data(Six(c.playerAt));
    EXPECT_EQ(RowName(board, 0), u"1 A");
    EXPECT_EQ(RowName(board, 2), u"3 C");
    EXPECT_EQ(Row(board, 3)->ActiveSelf(), c.lastRow != nullptr);
    if (c.lastRow) {
      EXPECT_EQ(RowName(board, 3), c.lastRow);
    }
  }
  board->Data({Record(u"A")});
  EXPECT_TRUE(Row(board, 0)->ActiveSelf());
  EXPECT_FALSE(Row(board, 1)->ActiveSelf()) << "rows beyond the records are hidden";
}

TEST_F(LeaderBoardTest, FullListShrinksFromItsOwnHeightAndHidesTheSurplusRows) {
  auto board = Board(false, 5);
  const auto height = [&board] { return board->go()->GetComponent<eng::RectTransform>()->Size().y; };
  // Five rows in 500 units make 100 for each row, so two records leave 200.
  ASSERT_EQ(height(), 500.0f);
  board->Data({Record(u"A"), Record(u"B")});
  EXPECT_EQ(height(), 200.0f);
  EXPECT_EQ(RowName(board, 1), u"0 B") << "the full list shows place 0";
  for (int i = 2; i < 5; ++i) EXPECT_FALSE(Row(board, i)->ActiveSelf());
  // Were the shrink taken from the current height, this call would give 200 * 2 / 5 = 80.
  board->Data({Record(u"A"), Record(u"B")});
  EXPECT_EQ(height(), 200.0f) << "a second call does not shrink it again";
  // Six records on five rows: the height goes back to 500 and not up to 600.
  board->Data(Six(-1));
  EXPECT_EQ(height(), 500.0f);
  EXPECT_TRUE(Row(board, 4)->ActiveSelf());
}

TEST_F(LeaderBoardTest, DefaultColoursPaintTheRowsAndTheNames) {
  const std::vector<LeaderBoardData> datas{Record(u"A"), Record(u"P", true)};
  const auto bg = [](const eng::Ref<LeaderBoard>& board, int i) {
    return Row(board, i)->GetComponent<eng::Image>()->GetColor();
  };
  const auto nameCol = [](const eng::Ref<LeaderBoard>& board, int i) {
    return Row(board, i)->GetTransform()->Find(u"Name")->GetSceneObject()->GetComponent<eng::Text>()->GetColor();
  };
  auto hud = Board(true, 3);
  hud->Data(datas);
  EXPECT_EQ(bg(hud, 0), eng::Color(gc->LbhBotCol));
  EXPECT_EQ(bg(hud, 1), eng::Color(gc->LbhPlayerCol));
  EXPECT_EQ(nameCol(hud, 1), Velmor::C::_orange);

  auto list = Board(false, 3);
  list->Data(datas);
  EXPECT_EQ(bg(list, 0), Velmor::C::clear);
  EXPECT_EQ(bg(list, 1), eng::Color(gc->LbgPlayerCol));
  EXPECT_EQ(nameCol(list, 0), Velmor::C::_orange);
  // The orange expected below is left over from the previous Data call, so both calls must use the
  // same list.
  gc->isLbgNameUseCol = false;
  list->Data({LeaderBoardData(u"A", 0, 0, false, true, Velmor::C::_b)});
  EXPECT_EQ(nameCol(list, 0), Velmor::C::_orange) << "a clear name colour leaves the text's colour alone";
}

// Without constant backgrounds a HUD row takes the record's colour for its background and the player or worker
// colour for its name.
TEST_F(LeaderBoardTest, WithoutConstantBackgroundsTheHudRowsSwapTheirColours) {
  gc->isLbhBgColConst = false;
  auto hud = Board(true, 3);
  hud->Data({LeaderBoardData(u"A", 0, 0, false, true, Velmor::C::_orange),
             LeaderBoardData(u"P", 0, 0, true, true, Velmor::C::_b)});
  const auto name = [&hud](int i) {
    return Row(hud, i)->GetTransform()->Find(u"Name")->GetSceneObject()->GetComponent<eng::Text>()->GetColor();
  };
  EXPECT_EQ(Row(hud, 0)->GetComponent<eng::Image>()->GetColor(), Velmor::C::_orange);
  EXPECT_EQ(Row(hud, 1)->GetComponent<eng::Image>()->GetColor(), Velmor::C::_b);
  EXPECT_EQ(name(0), eng::Color(eng::Color32(0, 0, 0, 100)));
  EXPECT_EQ(name(1), eng::Color(eng::Color32(255, 255, 255, 100)));
}

// The logging text of a row: each linked part with its content, the missing ones left out.
TEST_F(LeaderBoardTest, ARowsTextNamesItsLinkedPartsAndLeavesOutTheMissingOnes) {
  auto row = Ui(nullptr, {300, 100}, u"Row");
  const auto image = row->AddComponent<eng::Image>();
  const auto nameTxt = TextUi(row, u"Name");
  const auto score2Txt = TextUi(row, u"Score2");
  nameTxt->SetText(u"1 Ann");
  score2Txt->SetText(u"2.5");
  // Each part ends in ", ", the last one too. The score text, third argument, is null and so
  // leaves no label.
  EXPECT_EQ(LeaderBoardUIData(image, nameTxt, nullptr, score2Txt).ToString(),
            u"bgImg:Row (Image), nameTxt:1 Ann, score2Txt:2.5, ");
  // The label follows the argument's position: the object called Name is printed as scoreTxt here.
  EXPECT_EQ(LeaderBoardUIData(nullptr, nullptr, nameTxt, nullptr).ToString(), u"scoreTxt:1 Ann, ");
  EXPECT_EQ(LeaderBoardUIData(nullptr, nullptr, nullptr, nullptr).ToString(), u"");
}

// With as many workers as the controller has colours, every worker's record has a built-in name and a colour of
// its own.
TEST_F(LeaderBoardTest, SetDatasGivesEveryWorkerANameAndAColourOfItsOwn) {
  auto bs = Bs::I();
  // Distinct names for this many workers need a built-in list at least as long as botCols, and
  // distinct colours need botCols without duplicates.
  for (std::size_t i = 0; i < gc->botCols.size(); ++i)
    bs->characters.push_back(eng::SceneObject::Create(u"Worker")->AddComponent<Character>());
  LeaderBoardData::SetDatas();
  const auto& names = Velmor::A::Names();
  const auto& cols = gc->botCols;
  int sameName = 0;
  int sameCol = 0;
  for (std::size_t i = 0; i < bs->characters.size(); ++i) {
    const LeaderBoardData& d = bs->characters[i]->data;
    EXPECT_NE(std::find(names.begin(), names.end(), d.name), names.end());
    EXPECT_NE(std::find(cols.begin(), cols.end(), eng::Color32(d.col)), cols.end());
    EXPECT_FALSE(d.isPlayer);
    EXPECT_TRUE(d.isLive);
    for (std::size_t j = 0; j < i; ++j) {
      // A true comparison adds 1, and j < i takes each pair once, so a total of 0 means that no
      // two workers share the value.
      sameName += d.name == bs->characters[j]->data.name;
      sameCol += d.col == bs->characters[j]->data.col;
    }
  }
  EXPECT_EQ(sameName, 0);
  EXPECT_EQ(sameCol, 0);
}

TEST(LeaderBoardData, FormatReplacesEveryKeyWhereverItOccurs) {
  const LeaderBoardData data(u"Ann", 0, 2.5f, false, true, Velmor::C::clear);
  EXPECT_EQ(data.Format(u"(place). (name) (name)", 3), u"3. Ann Ann");
  EXPECT_EQ(data.Format(u"(score)/(score2)", 1), u"0/2.5");
  EXPECT_EQ(data.Format(u"no keys", 1), u"no keys");
}

TEST(LeaderBoardData, SortPutsLiveRecordsFirstHighestScoreFirstAndKeepsTies) {
  // "out" has the highest score, 9, but is not live and so falls behind c with 1. The tied a and c
  // keep their input order.
  std::vector<LeaderBoardData> datas{Record(u"out", false, 9, false), Record(u"a", false, 1),
                                     Record(u"b", true, 5), Record(u"c", false, 1), Record(u"out2", false, 0, false)};
  LeaderBoardData::Sort(datas);
  std::vector<eng::String> names;
  for (const auto& d : datas) names.push_back(d.name);
  EXPECT_EQ(names, (std::vector<eng::String>{u"b", u"a", u"c", u"out", u"out2"}));
  EXPECT_EQ(LeaderBoardData::PlayerIdx(datas), 0);
  EXPECT_EQ(LeaderBoardData::PlayerIdx({Record(u"a")}), -1);
}

}  // namespace
