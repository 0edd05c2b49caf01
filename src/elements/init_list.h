// The init list: the ordered start steps that the main window runs once at start. An entry
// appended while the list runs is run too. Besides the delivery switch, this is the only
// global state of the element machinery.
#ifndef KESTRUNE_ELEMENTS_INIT_LIST_H
#define KESTRUNE_ELEMENTS_INIT_LIST_H

#include <functional>

namespace kestrune::elements {

void appendInitStep(std::function<void()> step);
// Runs every step in order, including those appended meanwhile, then discards the list.
void runInitList();
// Drops the steps without running them (a main form that never started).
void discardInitList();

}  // namespace kestrune::elements

#endif
