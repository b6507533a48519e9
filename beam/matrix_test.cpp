/*
 * Exercises the matrix functions on systems small enough to follow by hand: header layout, fill
 * kinds, pivoting, solving and allocation failure. The elimination tests look at the physical rows
 * and at p, so they pin where the factors are stored as well as the return value. The last test
 * drives the shared allocation limit and has to lift it again before further matrices are made.
 */
#include "beam/matrix.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Takes the values row by row and needs at least rows * cols of them. The allocation is not
// tested, so no allocation limit may be in force.
Matrix MakeMatrix(int rows, int cols, std::initializer_list<double> values) {
  Matrix m = AllocMatrix(rows, cols);
  auto it = values.begin();
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) m[i][j] = *it++;
  return m;
}

TEST(Matrix, AllocationKeepsItsCountsBeforeTheRows) {
  Matrix m = AllocMatrix(3, 2);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(MatrixRows(m), 3);
  EXPECT_EQ(MatrixCols(m), 2);
  // With two 32-bit counts directly before the pointers, rows sits at index -2 and cols at -1.
  EXPECT_EQ(reinterpret_cast<int32_t*>(m)[-2], 3);
  EXPECT_EQ(reinterpret_cast<int32_t*>(m)[-1], 2);
  EXPECT_EQ(FreeMatrix(m), 1);
  EXPECT_EQ(FreeMatrix(nullptr), 0);
}

TEST(Matrix, InitKinds) {
  Matrix m = MakeMatrix(2, 3, {5, 5, 5, 5, 5, 5});
  InitMatrix(m, 1);  // only the diagonal
  EXPECT_EQ(m[0][0], 1.0);
  EXPECT_EQ(m[1][1], 1.0);
  EXPECT_EQ(m[0][1], 5.0);
  EXPECT_EQ(m[1][2], 5.0);
  for (int kind : {-1, 2, 7}) {
    InitMatrix(m, kind);
    EXPECT_EQ(m[0][1], 5.0) << kind;
  }
  InitMatrix(m, 0);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(m[i][j], 0.0);
  FreeMatrix(m);

  Matrix copy_source = NewMatrix(2, 2, 1);
  copy_source[0][1] = 4.0;
  copy_source[1][0] = 0.0;
  Matrix copy = CopyMatrix(copy_source);
  EXPECT_NE(copy[0], copy_source[0]);
  EXPECT_EQ(copy[0][1], 4.0);
  EXPECT_EQ(copy[1][1], 1.0);
  FreeMatrix(copy);
  FreeMatrix(copy_source);
}

TEST(Matrix, PivotingLeavesRowsInPlaceAndCountsInterchanges) {
  // Zero in the leading position, a nonzero below it: one interchange.
  Matrix a = MakeMatrix(2, 2, {0, 1, 2, 3});
  Matrix p = NewMatrix(2, 1, -1);
  EXPECT_EQ(DecomposeLU(a, p), 1);
  EXPECT_EQ(p[0][0], 1.0);
  EXPECT_EQ(p[1][0], 0.0);
  EXPECT_EQ(a[1][0], 2.0);  // the pivot row stays physical row 1
  EXPECT_EQ(a[0][0], 0.0);  // multiplier 0 / 2 kept in place
  FreeMatrix(a);
  // Equal magnitudes: the earlier row stays the pivot.
  a = MakeMatrix(2, 2, {-2, 1, 2, 5});
  // p can be reused from the previous case because DecomposeLU resets it to the identity order
  // first.
  EXPECT_EQ(DecomposeLU(a, p), 0);
  EXPECT_EQ(p[0][0], 0.0);
  EXPECT_EQ(a[1][0], -1.0);
  EXPECT_EQ(a[1][1], 6.0);
  FreeMatrix(a);
  // Singular.
  a = MakeMatrix(2, 2, {1, 2, 2, 4});
  // Row 1 is the pivot with 2; row 0 gets the multiplier 0.5 and becomes 2 - 4 * 0.5 = 0, so the
  // second pivot is exactly zero.
  EXPECT_EQ(DecomposeLU(a, p), -1);
  FreeMatrix(a);
  FreeMatrix(p);
}

TEST(Matrix, SolvesWithoutTouchingItsInputs) {
  Matrix a = MakeMatrix(3, 3, {0, 2, 1, 1, 1, 1, 2, 1, 3});
  Matrix b = MakeMatrix(3, 1, {5, 6, 13});  // x = (1, 2, 1) ... checked below
  Matrix x = SolveLinearSystem(a, b);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(MatrixRows(x), 3);
  EXPECT_EQ(MatrixCols(x), 1);
  for (int i = 0; i < 3; ++i) {
    double sum = 0;
    // Multiplies the solution back into the caller's a, which also relies on the solver having
    // decomposed a copy.
    for (int j = 0; j < 3; ++j) sum += a[i][j] * x[j][0];
    EXPECT_NEAR(sum, b[i][0], 1e-12);
  }
  EXPECT_EQ(a[0][0], 0.0);
  EXPECT_EQ(a[2][2], 3.0);
  EXPECT_EQ(b[0][0], 5.0);
  FreeMatrix(x);

  // Row 1 is twice row 0. The halved multipliers are exact in binary, so the last pivot is a true
  // 0.0 and not a rounding remainder.
  Matrix singular = MakeMatrix(3, 3, {1, 2, 3, 2, 4, 6, 1, 0, 1});
  EXPECT_EQ(SolveLinearSystem(singular, b), nullptr);
  EXPECT_EQ(singular[1][1], 4.0);
  FreeMatrix(singular);
  FreeMatrix(a);
  FreeMatrix(b);
}

TEST(Matrix, EveryAllocationFailureGivesNullWithoutLeaks) {
  Matrix a = MakeMatrix(3, 3, {4, 1, 0, 1, 4, 1, 0, 1, 4});
  Matrix b = MakeMatrix(3, 1, {1, 2, 3});
  // The solver makes 4 matrices of 4 blocks each; fail at every one of them in turn.
  for (long limit = 0; limit < 16; ++limit) {
    // A matrix of 3 rows takes one header block and 3 row blocks, so limit 15 fails at the last
    // row of p. The limit is set afresh because each run uses it up.
    SetMatrixAllocationLimit(limit);
    EXPECT_EQ(SolveLinearSystem(a, b), nullptr) << limit;
  }
  // The limit is global and would otherwise still refuse the allocations below.
  SetMatrixAllocationLimit(-1);
  Matrix x = SolveLinearSystem(a, b);
  EXPECT_NE(x, nullptr);
  FreeMatrix(x);
  EXPECT_EQ(AllocMatrix(0, 3), nullptr);
  FreeMatrix(a);
  FreeMatrix(b);
}

}  // namespace
