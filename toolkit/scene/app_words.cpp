/*
 * Keeps the word lists as function-local statics, built by the first call and shared by every
 * caller through the returned reference. They do not depend on the start-up order of other files,
 * so other static initialisers can read them too. Construction is thread-safe by the language
 * rules, but changing a list afterwards is not.
 */
#include "toolkit/scene/app_words.hpp"

namespace Velmor::A {

// The reference is not const: an edit through it shows up for every later reader, so copy the list
// before shuffling or trimming it.
std::vector<eng::String>& PerfectWords() {
  static std::vector<eng::String> words{u"PERFECT", u"AMAZING", u"FANTASTIC", u"AWESOME", u"SUPER"};
  return words;
}

std::vector<eng::String>& GoodWords() {
  // Entries are drawn at random, so their order carries no meaning, while repeating one would
  // raise its chance.
  static std::vector<eng::String> words{u"GOOD", u"NICE", u"GREAT", u"ABSOLUTE", u"CLEAR"};
  return words;
}

// 200 names, James and Smith twice each.
std::vector<eng::String>& Names() {
  // The duplicates sit at indices 0 and 100 for James, 5 and 199 for Smith, so distinct indices do
  // not guarantee distinct names. A uniform pick hits either name with 2 in 200, twice the chance
  // of the others.
  static std::vector<eng::String> names{
    u"James", u"John", u"Robert", u"Michael", u"William", u"Smith", u"Johnson", u"Williams", u"Brown", u"David",
    u"Richard", u"Joseph", u"Thomas", u"Charles", u"Jones", u"Miller", u"Davis", u"Wilson", u"Daniel", u"Matthew",
    u"Anthony", u"Mark", u"Donald", u"Anderson", u"Taylor", u"Moore", u"Jackson", u"Steven", u"Paul", u"Andrew",
    u"Joshua", u"Kevin", u"Martin", u"Thompson", u"White", u"Harris", u"Brian", u"George", u"Edward", u"Ronald",
    u"Timothy", u"Clark", u"Lewis", u"Walker", u"Hall", u"Jason", u"Jeffrey", u"Ryan", u"Jacob", u"Gary", u"Allen",
    u"Young", u"King", u"Wright", u"Nicholas", u"Eric", u"Jonathan", u"Stephen", u"Larry", u"Hill", u"Green",
    u"Adams", u"Baker", u"Justin", u"Scott", u"Brandon", u"Benjamin", u"Samuel", u"Nelson", u"Carter", u"Mitchell",
    u"Roberts", u"Frank", u"Gregory", u"Raymond", u"Patrick", u"Jack", u"Turner", u"Phillips", u"Campbell",
    u"Parker", u"Dennis", u"Jerry", u"Tyler", u"Aaron", u"Henry", u"Evans", u"Edwards", u"Collins", u"Stewart",
    u"Adam", u"Peter", u"Nathan", u"Zachary", u"Kyle", u"Morris", u"Rogers", u"Reed", u"Cook", u"Walter", u"James",
    u"Harold", u"Mary", u"Patricia", u"Jennifer", u"Morgan", u"Bell", u"Murphy", u"Bailey", u"Linda", u"Elizabeth",
    u"Barbara", u"Susan", u"Jessica", u"Cooper", u"Richardson", u"Cox", u"Howard", u"Sarah", u"Karen", u"Nancy",
    u"Lisa", u"Margaret", u"Ward", u"Peterson", u"Gray", u"Watson", u"Betty", u"Sandra", u"Ashley", u"Dorothy",
    u"Kimberly", u"Brooks", u"Sanders", u"Price", u"Bennett", u"Emily", u"Donna", u"Michelle", u"Carol", u"Amanda",
    u"Wood", u"Barnes", u"Ross", u"Henderson", u"Melissa", u"Deborah", u"Stephanie", u"Rebecca", u"Laura",
    u"Coleman", u"Jenkins", u"Perry", u"Powell", u"Sharon", u"Cynthia", u"Kathleen", u"Amy", u"Shirley", u"Long",
    u"Patterson", u"Hughes", u"Washington", u"Angela", u"Helen", u"Anna", u"Brenda", u"Pamela", u"Butler",
    u"Simmons", u"Foster", u"Bryant", u"Nicole", u"Emma", u"Samantha", u"Katherine", u"Christine", u"Alexander",
    u"Griffin", u"Hayes", u"Myers", u"Rachel", u"Catherine", u"Janet", u"Ruth", u"Maria", u"Ford", u"Hamilton",
    u"Graham", u"Sullivan", u"Heather", u"Diane", u"Julie", u"Olivia", u"Lauren", u"Wallace", u"West", u"Cole",
    u"Owens", u"Smith"};
  return names;
}

}  // namespace Velmor::A
