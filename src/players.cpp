// The database: every surname the game can ask for, in its fixed order.
#include "steps.hpp"

namespace hangman {
namespace {

// Holds the surnames as literals and appends them, in table order, to the list a caller passes in.
// In play() the size of that list then drives the rest: the player count, the highest score and
// the number of words a game can walk all follow it, while bench/baseline.cpp has its 189 written
// out. Position matters as well as content, since the shuffle is handed the list in this order:
// moving, adding or removing a name can change which words a seed gives.
constexpr const char* players_table[] = {
    "ANDREAS",     "PAPATHANASIAS",  "BUTLER",         "HILL",          "FRAGKIADAKHS",
    "YOUNG",       "COLLINS",        "ROBERTS",        "GKIKAS",        "KARAMITSAS",
    "SANDERS",     "MANWLAKHS",      "GIANNAKOS",      "PARKER",        "GEWRGOPOYLOS",
    "KING",        "KYRIAKIDHS",     "WHITE",          "KARAGIANNHS",   "NIKOLAOY",
    "KARAMANOS",   "KARAGKOYNAS",    "FWTSHS",         "BAKER",         "ATHANASOPOYLOS",
    "MURPHY",      "MELAS",          "THOMPSON",       "MPOLAS",        "LASKARHS",
    "XATZHLIAKAS", "PAPAMIXALAS",    "IWANNOY",        "ZHNAS",         "PANAGOPOYLOS",
    "GIANNAKHS",   "KALOGIANNAS",    "FWTOPOYLOS",     "MPALTAS",       "KSENOS",
    "THEOXARHS",   "DHMAKOS",        "NIKOLOPOYLOS",   "KATSIKAS",      "XALKIAS",
    "SPYROPOYLOS", "ATHANASIOY",     "FITZPATRICK",    "IWANNOY",       "SCOTT",
    "MARGARITHS",  "PAPAS",          "NIKOLAIDHS",     "LIAKOS",        "COOPER",
    "MITCHELL",    "KONTOS",         "PAPADAKHS",      "XATZHDAKHS",    "MPAKALHS",
    "COOK",        "JENKINS",        "HALL",           "FWTIADHS",      "SARRHS",
    "RHGOS",       "PALLAS",         "BLAXOS",         "KUPFERSCHMIDT", "KONTOGIANNHS",
    "PAPANIKOLAS", "KWNSTANTAS",     "EDWARDS",        "LEKKAS",        "KOYRAS",
    "DHMAS",       "PAPADHMHTRIOY",  "OIKONOMOY",      "TURNER",        "SOYRLHS",
    "WILLIAMS",    "TSARTSARHS",     "MANTAS",         "MPOYRAS",       "BROWN",
    "GALANOS",     "MORRIS",         "HAMILTON",       "GREEN",         "ADAMS",
    "THEODWRIDHS", "STAYROPOYLOS",   "KARAMANLAS",     "PAPADOPOYLOS",  "IWANNIDHS",
    "KALAMPOKHS",  "ANDERSON",       "KOYTSONIKAS",    "XATZHGEWRGIAS", "KEFALAS",
    "VASILEIOY",   "KOKKINOS",       "STEWART",        "TSAKALOPOYLOS", "BLAXOPOYLOS",
    "FITZGERALD",  "PAPPAS",         "LAZARIDHS",      "KATSAROS",      "HUTCHINSON",
    "GEWRGANTAS",  "KARATZAS",       "KOYLIAS",        "JOHNSON",       "KATSOYLHS",
    "MAKRAS",      "DIAMANTIDHS",    "KOYTRAS",        "KARAMPATSAS",   "LEKAS",
    "BRIDGEWATER", "PAPAKWSTAS",     "TSAKONAS",       "ANAGNWSTAKHS",  "BELL",
    "KARANIKAS",   "XARALAMPIDHS",   "METAKSAS",       "KARRAS",        "TSOYKALAS",
    "PASXALIDHS",  "SAMARAS",        "GAGAS",          "CHRISTENSEN",   "MIXALAKHS",
    "SABBIDHS",    "XRISTODOYLOY",   "CUNNINGHAM",     "PAYLIDHS",      "SPANOYLHS",
    "PAPADIAS",    "EYSTATHIADHS",   "KANARHS",        "TSIRIGAS",      "KALLERGHS",
    "RALLAS",      "PAPAGIANNHS",    "ANASTASIADHS",   "MPARLAS",       "MANOS",
    "MAYRIDHS",    "LAMPRAKOS",      "GRHGORIADHS",    "WRIGHT",        "KOLLIAS",
    "STEFANATOS",  "TSITSAS",        "PETROPOYLOS",    "BLANKENSHIP",   "SMITH",
    "LEWIS",       "DHMOPOYLOS",     "PAYLIDHS",       "SPANOYLHS",     "ZAXARIAS",
    "RICHARDSON",  "GEWRGIOY",       "KWNSTANTINIDHS", "MARKOPOYLOS",   "JONES",
    "CLARK",       "TSOLAS",         "WOOD",           "MPEKOS",        "ZERBOS",
    "MPAKOLAS",    "DOYKAS",         "ZAXARAKHS",      "SKOYLAS",       "SHACKLEFORD",
    "GKOYMAS",     "KWNSTANTINIDHS", "SAKELLARIDHS",   "KSYDAKHS",      "KALAMAS",
    "PAYLIDHS",    "SPANOYLHS",      "REED",           "STEFANAKHS",
};

}  // namespace

// Appends after whatever the list already holds; the caller owns the list.
void constract_db(PlayerList* players) {
    // Nothing is cleared first, so a second call on the same list would make it 378 entries long
    // and raise the highest score shown from 5670 to 11340. Repeated surnames stay separate
    // entries: PAYLIDHS stands in the table three times, so a full game asks for it three times,
    // and a win needs each of them found, because play_game compares the number found with the
    // size of the whole list. `players` must not be null.
    for (const char* name : players_table) players->emplace_back(name);
}

}  // namespace hangman
