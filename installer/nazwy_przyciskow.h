// What a screen reader says of the wizard's picture buttons, by their object
// names, and of the wizard itself, whose caption is a short code.
#pragma once

class QWidget;

namespace instalator {

class PlikJezyka;

// The products' buttons take their names from the language file.
void NazwijPrzyciski(QWidget& kreator, const PlikJezyka& jezyk);

}  // namespace instalator
