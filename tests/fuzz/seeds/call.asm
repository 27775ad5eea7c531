        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        CALL NZ,LBL
        CALL Z,LBL
        CALL NC,LBL
        CALL C,LBL
        CALL PO,LBL
        CALL PE,LBL
        CALL P,LBL
        CALL M,LBL
        CALL LBL
        CALL 1234
        DEFW LBL,VAL,OFS
        END
