// Dense double matrices and a direct solver for the small systems of the beam statics.
//
// A matrix is the address of its array of row pointers; its two counts (rows, then cols,
// 32-bit) lie immediately before that array, and each row is a separate block of doubles.
// A column vector is a matrix with one column. Whoever receives a matrix releases it with
// FreeMatrix.
#pragma once

#include <cstdint>

using Matrix = double**;

int32_t MatrixRows(const Matrix matrix);
int32_t MatrixCols(const Matrix matrix);

// A new matrix with uninitialised elements; null when any allocation fails or a count is
// not positive.
Matrix AllocMatrix(int32_t rows, int32_t cols);
// Kind 0: every element 0.0; kind 1: the diagonal 1.0, the rest untouched; any other kind
// leaves the elements as they are. Returns the matrix.
Matrix InitMatrix(Matrix matrix, int kind);
Matrix NewMatrix(int32_t rows, int32_t cols, int kind);
Matrix CopyMatrix(const Matrix matrix);
// 0 for null (nothing done), else 1 after releasing every row and the header.
int FreeMatrix(Matrix matrix);

// LU decomposition with partial pivoting of the square matrix A in place. Rows are never
// moved: P (n x 1) receives, for each logical row i, the physical row that plays its part.
// Returns the number of row interchanges, or -1 when a pivot is zero (A is then partly
// decomposed).
int DecomposeLU(Matrix a, Matrix p);
// Forward and back substitution with the decomposed A for column 0 of b, which is
// overwritten; writes column c of x and returns x.
Matrix SubstituteLU(const Matrix a, Matrix b, Matrix x, const Matrix p, int c);
// x with A x = b as a new n x 1 matrix, or null when memory runs out or A has a zero pivot.
// A and b are not changed.
Matrix SolveLinearSystem(const Matrix a, const Matrix b);

// Test seam: after `count` more successful allocations every allocation fails; a negative
// count allows all of them again.
void SetMatrixAllocationLimit(long count);
