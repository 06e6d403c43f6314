-- Owner: production planning and daily entry
-- The production chart: the daily entries ten to a row, each slot an entry's item over its
-- processes (short names) and the quantities accepted there, one line each. A TEMP table of the
-- connection, so two desks building the chart each print their own.

CREATE TEMP TABLE CRMCHART (
    seq        INTEGER PRIMARY KEY,
    ENTRYNO    INTEGER,
    ITM1       TEXT(255),
    ITM2       TEXT(255),
    ITM3       TEXT(255),
    ITM4       TEXT(255),
    ITM5       TEXT(255),
    ITM6       TEXT(255),
    ITM7       TEXT(255),
    ITM8       TEXT(255),
    ITM9       TEXT(255),
    ITM10      TEXT(255),
    PC1        MEMOTEXT,
    PC2        MEMOTEXT,
    PC3        MEMOTEXT,
    PC4        MEMOTEXT,
    PC5        MEMOTEXT,
    PC6        MEMOTEXT,
    PC7        MEMOTEXT,
    PC8        MEMOTEXT,
    PC9        MEMOTEXT,
    PC10       MEMOTEXT,
    Q1         MEMOTEXT,
    Q2         MEMOTEXT,
    Q3         MEMOTEXT,
    Q4         MEMOTEXT,
    Q5         MEMOTEXT,
    Q6         MEMOTEXT,
    Q7         MEMOTEXT,
    Q8         MEMOTEXT,
    Q9         MEMOTEXT,
    Q10        MEMOTEXT
);
