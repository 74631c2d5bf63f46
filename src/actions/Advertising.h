#pragma once
// One advertising campaign for the disc in game.disc (discs file one record
// past it) of the band in game.band, bought by the player's label.
namespace gl {

struct Game;

enum class CampaignScale { Small = 1, Medium = 2, Large = 3 };

// The campaign size menu. A disc gets one campaign, and only while it has a
// free media slot for the campaign's "TV" marker.
void AdvertisingOptions(Game& game);

// Shows what a campaign of the scale buys, asks, and carries it out: hype,
// the promotion effect, the label's cash and the "TV" marker.
void AdCampaign(Game& game, CampaignScale scale);

}  // namespace gl
