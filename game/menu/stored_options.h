#pragma once
// The four options the options panel keeps in the settings store, read into the global state
// with the panel's defaults for absent entries, as the store holds them now.
namespace eng {
class World;
}

// The options panel does this at every menu start; a run that starts in a play does it first, so
// the play uses the owner's options and not the global state's initial values.
void load_stored_options(eng::World& world);
