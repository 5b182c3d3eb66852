#pragma once
// Registers the advertising identifiers file as the text resource "Config/ad_ids".
namespace eng {
class World;
}

namespace content {
void register_ad_config(eng::World& world);
}
