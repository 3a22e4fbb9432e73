// What assistive technology reads of the grid: a table of 24 rows and 4
// named columns whose cells hold the grid's texts, with the selected row.
#pragma once

namespace vantimo {

class StringGrid;

// Makes every grid read as such; the first call does it.
void InstallGridAccessibility();

// Tells assistive technology, if any listens, that the current or the
// selected row changed.
void AnnounceSelection(StringGrid& grid);

}  // namespace vantimo
