#pragma once
// The first step of every week: artists tire from what their band does this
// week, recover by their fitness, and injured artists count down.
//
// Energy 0..100 is an artist's fitness for work; -n means out of action for
// n more weeks. Below 35 an artist is too tired to work.
namespace gl {

struct Game;

// Energy at which an artist is fit to work and pays for this week's activity.
constexpr int kWorkingEnergy = 35;
// Where an artist's energy stands on the week of coming back from injury.
constexpr int kBackFromInjuryEnergy = 75;

void UpdateArtistEnergy(Game& game);

}  // namespace gl
