// Powers of one variable to the distinct exponents of a table of terms, each
// taken once per call instead of once per term that uses it. The values are
// the same std::pow results, so sums built from them do not change.
#pragma once

// The distinct values among N keys (exponents, or whatever identifies a
// shared factor), in order of first appearance; at[i] is the place of key i
// among them and first[j] the first key with value j.
template <int N, class Key = double>
struct DistinctKeys {
    int count = 0;
    Key value[N] = {};
    int at[N] = {};
    int first[N] = {};
};

// key(i), i = 0 to N - 1: the key of entry i; Key needs ==.
template <int N, class Key = double, class KeyOf>
constexpr DistinctKeys<N, Key> Distinct_Keys(KeyOf key) {
    DistinctKeys<N, Key> d;
    for (int i = 0; i < N; ++i) {
        const Key k = key(i);
        int j = 0;
        while (j < d.count && !(d.value[j] == k)) ++j;
        if (j == d.count) {
            d.value[j] = k;
            d.first[j] = i;
            ++d.count;
        }
        d.at[i] = j;
    }
    return d;
}

// out[j] = std::pow(x, exponent[j]) for j = 0 to count - 1, bit for bit.
// Out of line on purpose: with exponents known at compile time the compiler
// turns x^2 into x * x and x^-1 into 1 / x, which now and then differ from
// std::pow in the last bit.
void Take_Powers(double x, const double* exponent, int count, double* out);

template <int N>
inline void Take_Powers(double x, const DistinctKeys<N>& exponents, double* out) {
    Take_Powers(x, exponents.value, exponents.count, out);
}
