#pragma once
// RecalcColumn: reads column c's controls into plain inputs, runs the pure computation and
// writes the column's outputs. It touches no other column and writes only controls without
// handlers, so it never starts another pass.

namespace varneth::sheet {

class Form1;

void RecalcColumn(Form1& form, int column);

// Whether a pass over the column's inputs as they stand would write its outputs: a job is
// chosen, and every input the formulas read strictly or as a list position can be read.
bool ColumnComputes(const Form1& form, int column);

}  // namespace varneth::sheet
