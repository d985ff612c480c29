/*
 * Holds the fixed table of seed players and derives each one's starting cup band and document id.
 * A band depends on nothing but the position in the table, and an id on nothing but the name, so
 * editing the table changes what a board is seeded with.
 */
#include "versus/leaderboard/rules/SeedPlayers.h"

#include <algorithm>
#include <array>

namespace {

// Order matters: moving an entry across a group border moves it to another band in SeedCupBand.
// Names must stay distinct, because equal names give equal ids. The longest here, such as
// "Brooklyn Ashford", have 16 characters, which is kMaxNameLength. The array size must follow the
// number of entries: too many do not compile, and too few leave empty names at the end.
constexpr std::array<SeedPlayer, 94> kSeedPlayers{{
    // Positions 0 to 29: 0 to 299 cups.
    {"Mason Whitfield", "US"},
    {"Harper Colton", "US"},
    {"Logan Pierce", "US"},
    {"Avery Brennan", "US"},
    {"Caleb Rowland", "US"},
    {"Madison Keller", "US"},
    {"Tyler Grayson", "US"},
    {"Lucia Serrano", "ES"},
    {"Pablo Aranda", "ES"},
    {"Marta Quiroga", "ES"},
    {"Javier Montes", "ES"},
    {"Dmitri Volkov", "RU"},
    {"Irina Sokolova", "RU"},
    {"Alexei Morozov", "RU"},
    {"Olga Petrenko", "RU"},
    {"Bilal Qureshi", "PK"},
    {"Ayesha Malik", "PK"},
    {"Hamza Siddiqui", "PK"},
    {"Omar Al Mansoori", "AE"},
    {"Valentina Rios", "AR"},
    {"Liam Hargreaves", "AU"},
    {"Rafiq Chowdhury", "BD"},
    {"Thiago Moreira", "BR"},
    {"Wei Zhang", "CN"},
    {"Lukas Brandt", "DE"},
    {"Camille Laurent", "FR"},
    {"Arjun Mehta", "IN"},
    {"Giulia Ferraro", "IT"},
    {"Haruto Nakamura", "JP"},
    {"Min Jun Park", "KR"},
    // Positions 30 to 49: 300 to 499 cups.
    {"Ethan Caldwell", "US"},
    {"Chloe Bradford", "US"},
    {"Nathan Ellison", "US"},
    {"Grace Holloway", "US"},
    {"Ryan Mercer", "US"},
    {"Sergio Castell", "ES"},
    {"Elena Navarro", "ES"},
    {"Diego Fuentes", "ES"},
    {"Carmen Vidal", "ES"},
    {"Oliver Pembroke", "GB"},
    {"Isla Fairbanks", "GB"},
    {"Mateo Villarreal", "MX"},
    {"Ximena Cordova", "MX"},
    {"Beatriz Almeida", "BR"},
    {"Andres Zuluaga", "CO"},
    {"Priya Raman", "IN"},
    {"Yui Takahashi", "JP"},
    {"Seo Yeon Kim", "KR"},
    {"Nikolai Orlov", "RU"},
    {"Emre Yildirim", "TR"},
    // Positions 50 to 69: 500 to 799 cups.
    {"Jackson Hale", "US"},
    {"Lily Donovan", "US"},
    {"Carter Voss", "US"},
    {"Zoe Whitaker", "US"},
    {"Owen Prescott", "US"},
    {"Aubrey Lang", "US"},
    {"Rafael Cardoso", "BR"},
    {"Larissa Teixeira", "BR"},
    {"Gustavo Ribeiro", "BR"},
    {"Alba Herrero", "ES"},
    {"Ivan Salcedo", "ES"},
    {"Noelia Pastor", "ES"},
    {"Santiago Robles", "MX"},
    {"Renata Ibarra", "MX"},
    {"Deniz Aksoy", "TR"},
    {"Elif Kaya", "TR"},
    {"Camila Restrepo", "CO"},
    {"Marco Bellini", "IT"},
    {"Ji Hoon Choi", "KR"},
    {"Zainab Raza", "PK"},
    // Positions 70 to 93: 800 to 999 cups.
    {"Brandon Fletcher", "US"},
    {"Savannah Reed", "US"},
    {"Connor Maddox", "US"},
    {"Brooklyn Ashford", "US"},
    {"Austin Radley", "US"},
    {"Paige Sutherland", "US"},
    {"Hunter Lockwood", "US"},
    {"Alvaro Iglesias", "ES"},
    {"Rocio Benitez", "ES"},
    {"Hugo Carrasco", "ES"},
    {"Ines Valverde", "ES"},
    {"Raul Escobedo", "ES"},
    {"Nuria Lozano", "ES"},
    {"Freddie Ashcombe", "GB"},
    {"Poppy Thornbury", "GB"},
    {"Alfie Kingsley", "GB"},
    {"Sota Fujimoto", "JP"},
    {"Hana Ishikawa", "JP"},
    {"Vinicius Barros", "BR"},
    {"Karim Nassar", "EG"},
    {"Sofia Marchetti", "IT"},
    {"Tae Yang Lim", "KR"},
    {"Emiliano Zavala", "MX"},
    {"Yulia Belova", "RU"},
}};

}  // namespace

// The span views static data and the names are literals, so callers may keep either for the whole
// run.
std::span<const SeedPlayer> SeedPlayers() {
  return kSeedPlayers;
}

// The limits repeat the groups of the table and must change with them. Position 49 gives 300 to
// 499 and position 50 gives 500 to 799. The last band's excluded 1000 makes 999 the highest start,
// equal to kMaxBoardCups. Positions are not range-checked: a negative one gets the first band, and
// one past 93 the last.
CupBand SeedCupBand(int position) {
  if (position < 30) return {0, 300};
  if (position < 50) return {300, 500};
  if (position < 70) return {500, 800};
  return {800, 1000};
}

// "Omar Al Mansoori" becomes "Omar_Al_Mansoori". The same name gives the same id on each call, so
// an id can be worked out again from the table.
std::string GenerateUserId(std::string_view name) {
  std::string id(name);
  std::ranges::replace(id, ' ', '_');
  return id;
}
