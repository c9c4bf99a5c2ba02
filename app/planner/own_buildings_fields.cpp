#include "own_buildings_fields.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "app/companion/vocabulary_text.h"
#include "platform/spin_edit.h"
#include "settings/settings_reader.h"
#include "settings/settings_table.h"

namespace {

namespace settings = quorvel::settings;

// Narrower than the planner's land fields: six digits and the spin buttons.
constexpr int kFieldWidth = 76;

const settings::Setting& SwitchRow() { return settings::SettingOf(settings::kOwnBuildingsKey); }

// The counts' rows, in the table's order.
std::vector<const settings::Setting*> CountRows() {
  std::vector<const settings::Setting*> rows;
  for (const settings::Setting& setting : settings::SettingsTable()) {
    if (setting.Switch == settings::kOwnBuildingsKey) rows.push_back(&setting);
  }
  return rows;
}

}  // namespace

OwnBuildingsFields::OwnBuildingsFields(QWidget* parent)
    : QGroupBox(VocabularyText(SwitchRow().Caption), parent) {
  // Each caption over its field, the three one under another: a narrow
  // column beside the lines of what to build, so that "Co postavit" is no
  // taller than it is without it and the chart beside it keeps the width
  // its axes' labels need.
  auto* grid = new QGridLayout(this);
  for (const settings::Setting* row : CountRows()) {
    const int line = 2 * static_cast<int>(Counts.size());
    grid->addWidget(new QLabel(VocabularyText(row->Caption), this), line, 0);
    auto* field = new platform::TSpinEdit(this);
    field->SetMinValue(static_cast<std::int32_t>(row->Smallest));
    field->SetMaxValue(static_cast<std::int32_t>(row->Largest));
    // What the player typed is what the rules read, and what their line
    // quotes: a field that put a limit in its place would answer another
    // question than the one asked.
    field->SetShowsValueInUseOnLeave(false);
    field->clear();
    field->setFixedSize(kFieldWidth, 28);
    grid->addWidget(field, line + 1, 0);
    connect(field, &QLineEdit::textChanged, this, &OwnBuildingsFields::edited);
    Counts.push_back(field);
  }
}

bool OwnBuildingsFields::Given() const {
  for (const platform::TSpinEdit* field : Counts) {
    if (!field->text().isEmpty()) return true;
  }
  return false;
}

quorvel::GubSettings OwnBuildingsFields::With(const quorvel::GubSettings& settings) const {
  if (!Given()) return settings;
  // The window's other settings have been read already; the counts are
  // given as the command line's options would give them, so that its rules
  // and its lines are the ones that answer.
  settings::SettingsReader reader(settings::BadValues::Refused, false, settings);
  const std::vector<const settings::Setting*> rows = CountRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QString text = Counts[i]->text();
    if (!text.isEmpty()) reader.Give(rows[i]->Key, text.toStdString());
  }
  return reader.Settings();
}
