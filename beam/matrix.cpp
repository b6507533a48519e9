/*
 * Allocates, copies and frees row-pointer matrices and solves A x = b on them by LU decomposition.
 * Sizes come from the header in front of the row pointers, so a matrix passed to these functions
 * must have been built by AllocMatrix. SolveLinearSystem works on copies: DecomposeLU fills p with
 * the row order and leaves both factors in the copy of A, and SubstituteLU then reads that copy
 * and b through the same p. All blocks are drawn through one file-wide countdown, which has no
 * locking.
 */
#include "beam/matrix.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Two counts in front of the row pointers, padded so that the pointers stay aligned.
struct MatrixHeader {
  int32_t rows;
  int32_t cols;
};
static_assert(sizeof(MatrixHeader) % alignof(double*) == 0, "row pointers must stay aligned");

// -1 means no limit, 0 refuses each request, and a positive value drops by one per request. With
// 2, two blocks are granted and the third is refused.
long allocation_limit = -1;

void* AllocateBlock(std::size_t size) {
  if (allocation_limit == 0) return nullptr;
  if (allocation_limit > 0) --allocation_limit;
  return std::malloc(size);
}

MatrixHeader* HeaderOf(const Matrix matrix) {
  return reinterpret_cast<MatrixHeader*>(reinterpret_cast<char*>(matrix) - sizeof(MatrixHeader));
}

}  // namespace

void SetMatrixAllocationLimit(long count) { allocation_limit = count < 0 ? -1 : count; }

int32_t MatrixRows(const Matrix matrix) { return HeaderOf(matrix)->rows; }
int32_t MatrixCols(const Matrix matrix) { return HeaderOf(matrix)->cols; }

Matrix AllocMatrix(int32_t rows, int32_t cols) {
  if (rows <= 0 || cols <= 0) return nullptr;
  char* block = static_cast<char*>(
      AllocateBlock(sizeof(MatrixHeader) + sizeof(double*) * static_cast<std::size_t>(rows)));
  if (!block) return nullptr;
  MatrixHeader* header = reinterpret_cast<MatrixHeader*>(block);
  header->rows = rows;
  header->cols = cols;
  Matrix matrix = reinterpret_cast<Matrix>(block + sizeof(MatrixHeader));
  for (int32_t i = 0; i < rows; ++i) {
    matrix[i] = static_cast<double*>(AllocateBlock(sizeof(double) * static_cast<std::size_t>(cols)));
    if (!matrix[i]) {
      // Rows 0 to i - 1 exist here and the later pointers are still unset, so FreeMatrix, which
      // walks all rows, cannot do this cleanup.
      for (int32_t k = 0; k < i; ++k) std::free(matrix[k]);
      std::free(block);
      return nullptr;
    }
  }
  return matrix;
}

Matrix InitMatrix(Matrix matrix, int kind) {
  // Passing null through lets NewMatrix chain the two calls without testing the allocation itself.
  if (!matrix) return matrix;
  const int32_t rows = MatrixRows(matrix), cols = MatrixCols(matrix);
  if (kind == 0) {
    for (int32_t i = 0; i < rows; ++i)
      for (int32_t j = 0; j < cols; ++j) matrix[i][j] = 0.0;
  } else if (kind == 1) {
    for (int32_t i = 0; i < rows && i < cols; ++i) matrix[i][i] = 1.0;
  }
  return matrix;
}

Matrix NewMatrix(int32_t rows, int32_t cols, int kind) {
  return InitMatrix(AllocMatrix(rows, cols), kind);
}

Matrix CopyMatrix(const Matrix matrix) {
  if (!matrix) return nullptr;
  const int32_t rows = MatrixRows(matrix), cols = MatrixCols(matrix);
  Matrix copy = AllocMatrix(rows, cols);
  if (!copy) return nullptr;
  for (int32_t i = 0; i < rows; ++i)
    std::memcpy(copy[i], matrix[i], sizeof(double) * static_cast<std::size_t>(cols));
  return copy;
}

int FreeMatrix(Matrix matrix) {
  if (!matrix) return 0;
  const int32_t rows = MatrixRows(matrix);
  for (int32_t i = 0; i < rows; ++i) std::free(matrix[i]);
  // The allocated block starts at the header, not at the matrix pointer, and it holds the row
  // count, so it has to go last.
  std::free(HeaderOf(matrix));
  return 1;
}

int DecomposeLU(Matrix a, Matrix p) {
  const int32_t n = MatrixCols(a);
  for (int32_t i = 0; i < n; ++i) p[i][0] = i;
  int interchanges = 0;
  for (int32_t i = 0; i < n; ++i) {
    // The first of equal maxima wins; an all-zero column keeps row i.
    int32_t pivot = i;
    double largest = 0.0;
    for (int32_t j = i; j < n; ++j) {
      // Candidates are reached through p, because earlier interchanges changed only p. A NaN
      // magnitude compares false and is passed over.
      const double magnitude = std::fabs(a[static_cast<int32_t>(p[j][0])][i]);
      if (magnitude > largest) {
        largest = magnitude;
        pivot = j;
      }
    }
    if (pivot != i) {
      const double held = p[i][0];
      p[i][0] = p[pivot][0];
      p[pivot][0] = held;
      ++interchanges;
    }
    double* pivot_row = a[static_cast<int32_t>(p[i][0])];
    const double pivot_value = pivot_row[i];
    // NaN is tested separately because it does not compare equal to 0.0.
    if (pivot_value == 0.0 || std::isnan(pivot_value)) return -1;
    for (int32_t j = i + 1; j < n; ++j) {
      double* row = a[static_cast<int32_t>(p[j][0])];
      // The multiplier takes the place of the eliminated element, where SubstituteLU looks for it.
      // For rows (-2, 1) and (2, 5) it is 2 / -2 = -1, and the 5 becomes 5 - 1 * -1 = 6.
      row[i] = row[i] / pivot_value;
      for (int32_t k = i + 1; k < n; ++k) row[k] = row[k] - pivot_row[k] * row[i];
    }
  }
  return interchanges;
}

Matrix SubstituteLU(const Matrix a, Matrix b, Matrix x, const Matrix p, int c) {
  const int32_t n = MatrixCols(a);
  auto row = [p](int32_t i) { return static_cast<int32_t>(p[i][0]); };
  // Forward pass: repeats on b the eliminations done on A, using the stored multipliers. The unit
  // diagonal of L is implied, so nothing is divided here.
  for (int32_t i = 0; i + 1 < n; ++i)
    for (int32_t j = i + 1; j < n; ++j) b[row(j)][0] = b[row(j)][0] - b[row(i)][0] * a[row(j)][i];
  x[n - 1][c] = b[row(n - 1)][0] / a[row(n - 1)][n - 1];
  for (int32_t i = n - 2; i >= 0; --i) {
    double sum = 0.0;
    for (int32_t j = i + 1; j < n; ++j) sum += a[row(i)][j] * x[j][c];
    x[i][c] = (b[row(i)][0] - sum) / a[row(i)][i];
  }
  return x;
}

Matrix SolveLinearSystem(const Matrix a, const Matrix b) {
  if (!a || !b) return nullptr;
  const int32_t n = MatrixCols(a);
  if (MatrixRows(a) < n || MatrixRows(b) < n) return nullptr;
  Matrix a_copy = CopyMatrix(a);
  Matrix b_copy = CopyMatrix(b);
  Matrix x = NewMatrix(n, 1, 0);
  // Kind -1 leaves p unfilled, as DecomposeLU writes the starting order itself.
  Matrix p = NewMatrix(n, 1, -1);
  Matrix solution = nullptr;
  if (a_copy && b_copy && x && p && DecomposeLU(a_copy, p) != -1) {
    solution = SubstituteLU(a_copy, b_copy, x, p, 0);
    // The result now belongs to the caller; the null keeps the shared cleanup below from freeing
    // it.
    x = nullptr;
  }
  FreeMatrix(a_copy);
  FreeMatrix(b_copy);
  FreeMatrix(p);
  FreeMatrix(x);
  return solution;
}
